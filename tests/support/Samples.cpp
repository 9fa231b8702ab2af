#include "Samples.h"

PCBClassifyResult sampleClassifyResult() {
    PCBClassifyResult result;
    result.cameraId = 7;
    result.classifyState = ClassifyState::Classified;
    result.metadata = {"tag", 2, 3};
    result.productScores = {{"A", "xy", {0.5f, 1.0f}, {0.25f}}};
    return result;
}
