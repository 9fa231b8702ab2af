/*
 * Builds the example's input for classifying, inspecting and learning by filling one record per
 * camera and encoding it with toMat. The values are few and simple enough to work out the answers
 * by hand. The host program compares against fixed answers, so a change here may need one there.
 */
#include "Cameras.h"

#include "Blob.h"
#include "ClassifyRecords.h"
#include "LearnStageOneInfo.h"
#include "LearnStageThreeInfo.h"
#include "LearnStageTwoInfo.h"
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
    // Mainboard averages (1.0 + 0.75) / 2 = 0.875 and Backplane (0.5 + 0.875) / 2 = 0.6875;
    // rotated, both get 0.25. The empty Mat is skipped and does not lower a mean.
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
    // The two pieces of type 21 reach from x = 100 to 160 and from 150 to 200 at the same height.
    // They overlap, so they merge into one box of 100 by 4. The flaw of type 3 lies much farther
    // off than the merge distance of 3.
    return {camera(1, {defect(3, {40, 40, 2, 2}), defect(21, {100, 10, 60, 4})}),
            camera(2, {defect(21, {150, 10, 50, 4})})};
}

std::vector<cv::Mat> learnBlobs(int stage) {
    // Works for all three record types because each has groupA and state. Both blobs carry the
    // same record and differ only in the camera id within LearnInfo.
    const auto from_both_cameras = [stage](auto record) {
        record.groupA.refCameraId = 1;
        record.groupA.cameraIds = {1, 2};
        record.state = LearnRecordState{2};
        return std::vector<cv::Mat>{toMat(stage, LearnInfo{1, "Mainboard", "top", ""}, record),
                                    toMat(stage, LearnInfo{2, "Mainboard", "top", ""}, record)};
    };
    if (stage == 1) {
        LearnStageOneInfo record;
        record.imageWidth = 2048;
        record.matchPoints = {{405.0f, 96.0f}, {412.5f, 96.25f}};
        return from_both_cameras(record);
    }
    if (stage == 2) {
        LearnStageTwoInfo record;
        record.panelStats.conductorHist1D = cv::Mat(1, 256, CV_8UC1, cv::Scalar(200));
        record.panelStats.laminateHist1D = cv::Mat(1, 256, CV_8UC1, cv::Scalar(50));
        return from_both_cameras(record);
    }
    // Any stage other than 1 and 2 ends up here and is encoded under the number that was passed.
    LearnStageThreeInfo record;
    record.boardCorner.tableToImage = {1, 0, 10, 0, 1, 20};
    return from_both_cameras(record);
}
