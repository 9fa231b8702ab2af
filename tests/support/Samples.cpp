/*
 * Builds filled-in classify, panel and learn records with fixed values for tests. Small templates
 * append a defect or region to a list and fill the fields that several types share; each sample
 * then sets what is particular to it. Many numbers simply count upwards, so that swapped or
 * shifted fields show up in a comparison. Whatever compares against the samples depends on these
 * exact values.
 */
#include "Samples.h"

namespace {

// Returns a reference into the list, which holds only until the list grows again.
template <class Defect>
Defect& addDefect(std::vector<Defect>& list) {
    Defect& defect = list.emplace_back();
    // The cast assigns the base part alone; what the derived type adds keeps its defaults until it
    // is set.
    static_cast<PCBDefectBase&>(defect) = {1,  2,        PCBDefectType{3}, {4, 5}, {6, 7, 8, 9},
                                           10, {11, 12}, {13, 14, 15, 16}};
    defect.aux = {17, 18, PCBDefectAuxKind{19}};
    return defect;
}

template <class Defect>
Defect& addDefectWithOutlines(std::vector<Defect>& list) {
    Defect& defect = addDefect(list);
    // The lists have one and two points, so an exchange of the two would change their lengths as
    // well.
    defect.pointsA = {{1, 2}};
    defect.pointsB = {{3, 4}, {5, 6}};
    defect.valueA = 21;
    return defect;
}

template <class Defect>
Defect& addDefectWithFiveValues(std::vector<Defect>& list) {
    Defect& defect = addDefectWithOutlines(list);
    defect.valueB = 22;
    defect.valueC = 23;
    defect.valueD = 24;
    defect.valueE = 25;
    return defect;
}

template <class Region>
Region& addRegion(std::vector<Region>& list) {
    Region& region = list.emplace_back();
    // Id 1 lies below each of the region counts that samplePanelResult() sets: 2, 3 and 4.
    region.regionInfo.regionId = 1;
    region.regionInfo.valid = true;
    return region;
}

// The record type cannot be deduced, so the caller names it. It needs the four members set here,
// which the three learn stages share.
template <class Record>
Record withLearnHead() {
    Record record;
    record.loadState = {true, "path", "time"};
    record.groupA = {LearnIdGroupKind{1}, 7, {7, 8}, 99};
    record.groupB = {LearnIdGroupKind{3}, 4, {5}, 99};
    record.state = LearnRecordState{2};
    return record;
}

} // namespace

PCBClassifyResult sampleClassifyResult() {
    PCBClassifyResult result;
    result.cameraId = 7;
    result.classifyState = ClassifyState::Classified;
    result.metadata = {"tag", 2, 3};
    result.productScores = {{"A", "xy", {0.5f, 1.0f}, {0.25f}}};
    return result;
}

PCBPanelResult samplePanelResult() {
    // One list has a point and the other has none, so an empty inner list occurs as well.
    const std::vector<PointList> point_lists = {{{7, 8}}, {}};
    PCBPanelResult result;
    result.cameraId = 7;

    result.windowCount = 2;
    PCBWindowResult& window = addRegion(result.windowResults);
    PCBFuncGeoResult& group = window.funcGeoResults.emplace_back();
    group.func = PCBFuncKind{7};
    group.geo = PCBGeoKind{-1};
    addDefectWithFiveValues(group.groupDefectsA).pointLists = point_lists;
    addDefectWithFiveValues(group.groupDefectsB);
    // Replaces the 25 set by the helper, so that this defect differs from the one in
    // `groupDefectsB`.
    addDefectWithFiveValues(group.groupDefectsC).valueE = 26;
    addDefectWithOutlines(group.groupDefectsD).valueC = 23;
    PCBWindowDefectA& window_defect = addDefect(window.windowDefectsA);
    window_defect.pointLists = point_lists;
    window_defect.point = {9, 10};
    window_defect.valueB = 22;
    addDefectWithOutlines(window.windowDefectsB);

    result.clearanceCount = 3;
    PCBClearanceDefect& clearance_defect =
        addDefect(addRegion(result.clearanceResults).clearanceDefects);
    clearance_defect.points = {{1, 2}};
    clearance_defect.value = 0.5;

    result.drillCount = 4;
    PCBDrillDefect& drill_defect = addDefect(addRegion(result.drillResults).drillDefects);
    drill_defect.pointLists = point_lists;
    drill_defect.points = {{99, 99}};

    addDefectWithOutlines(result.panelDefects.defects).intValue = 20;
    result.panelValue = 1.5;
    // The priority list holds a group of two types and an empty group.
    result.mergeParams = {2.5, 2, {{5, 4}, {}}};
    return result;
}

LearnInfo sampleLearnInfo() {
    return {7, "A", "B", "C"};
}

LearnStageOneInfo sampleStageOne() {
    auto record = withLearnHead<LearnStageOneInfo>();
    record.imageWidth = 2048;
    record.cameraCenter = 640;
    record.xScale = 2.0;
    record.xOffset = 10.0;
    record.matchPoints = {{405.0f, 0.1f}, {412.5f, 96.25f}};
    return record;
}

LearnStageTwoInfo sampleStageTwo() {
    auto record = withLearnHead<LearnStageTwoInfo>();
    record.etchSize = {true, {}, 1, 2, 3};
    record.colorMode = ColorMode::C3GrayBias;
    record.colorWeight = {4, 5, 6, 7, 8};
    record.grayWeight = {9, 10};
    record.binarizateThresh = 11;
    record.Binarization = {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, {22, 23}};
    record.OnlinePanelInfo = {24, 25};
    // The two histograms differ in element type and shape: a row of three bytes and a column of
    // two floats.
    record.panelStats.conductorHist1D = (cv::Mat_<uchar>(1, 3) << 1, 2, 3);
    record.panelStats.laminateHist1D = (cv::Mat_<float>(2, 1) << 4, 1000);
    record.panelStats.histStats = {26, {}, 27, 28, {}, 29, 30, 31, 32, 33, {}};
    record.condutorRGB = {34, 35, 36};
    record.laminateRGB = {37, 38, 39};
    record.regisistorResult = {true, {{40, {41, 42}, {43, 44}}, {45, {46, 47}, {48, 49}}}};
    return record;
}

LearnStageThreeInfo sampleStageThree() {
    auto record = withLearnHead<LearnStageThreeInfo>();
    record.refOffset = {1, 2};
    record.refOffsetRotated = {3, 4};
    record.thinLength = 5;
    record.drillThickness = 6;
    record.imageSize = {7, 8};
    record.boardCorner = {true, {}, {9, 10}, {}, {11, 12, 13, 14, 15, 16}};
    // Unlike in `boardCorner`, the flag is false here, although numbers are filled in too.
    record.refCorner = {false, {}, {17, 18}};
    return record;
}
