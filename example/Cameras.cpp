#include "Cameras.h"

#include "Blob.h"
#include "ClassifyRecords.h"

std::vector<cv::Mat> classifyBlobs() {
    const auto camera = [](int cameraId, float mainboardScore, float backplaneScore) {
        PCBClassifyResult result;
        result.cameraId = cameraId;
        result.classifyState = ClassifyState::Classified;
        result.productScores = {{"Mainboard", "top", {mainboardScore}, {0.25f}},
                                {"Backplane", "top", {backplaneScore}, {0.25f}}};
        return toMat(result);
    };
    return {camera(1, 1.0f, 0.5f), camera(2, 0.75f, 0.875f), cv::Mat()};
}
