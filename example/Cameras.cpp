#include "Cameras.h"

#include "Blob.h"
#include "ClassifyRecords.h"
#include "PanelRecords.h"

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

std::vector<cv::Mat> panelBlobs() {
    const auto defect = [](int type, const cv::Rect2f& box) {
        PCBPanelDefect found;
        found.type = PCBDefectType{type};
        found.position = (box.tl() + box.br()) / 2;
        found.boundingBox = box;
        return found;
    };
    const auto camera = [](int cameraId, const std::vector<PCBPanelDefect>& defects) {
        PCBPanelResult result;
        result.cameraId = cameraId;
        result.panelDefects.defects = defects;
        result.mergeParams.mergeDistance = 3.0;
        return toMat(result);
    };
    return {camera(1, {defect(3, {40, 40, 2, 2}), defect(21, {100, 10, 60, 4})}),
            camera(2, {defect(21, {150, 10, 50, 4})})};
}
