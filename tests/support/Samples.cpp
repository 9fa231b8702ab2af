#include "Samples.h"

namespace {

template <class Defect>
Defect& addDefect(std::vector<Defect>& list) {
    Defect& defect = list.emplace_back();
    static_cast<PCBDefectBase&>(defect) = {1,  2,        PCBDefectType{3}, {4, 5}, {6, 7, 8, 9},
                                           10, {11, 12}, {13, 14, 15, 16}};
    defect.aux = {17, 18, PCBDefectAuxKind{19}};
    return defect;
}

template <class Defect>
Defect& addDefectWithOutlines(std::vector<Defect>& list) {
    Defect& defect = addDefect(list);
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
    region.regionInfo.regionId = 1;
    region.regionInfo.valid = true;
    return region;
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
    result.mergeParams = {2.5, 2, {{5, 4}, {}}};
    return result;
}
