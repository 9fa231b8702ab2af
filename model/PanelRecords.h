#pragma once

// The records of the panel blob. A panel is divided into windows, clearances and drills.

#include "DefectRecords.h"
#include "PCBAffine.h"

/// The head of every region record.
struct PCBRegionInfo {
    /// Windows, clearances and drills are each numbered from 0, across all cameras.
    std::int32_t regionId = -1;
    /// If false, the querier ignores the region and its defects.
    bool valid = false;
    std::uint8_t gapA[3] = {};
    std::int32_t secondId = -1;
    cv::Rect2f rectA;
    cv::Rect2f rectB;
    cv::Point2f pointA;
    cv::Point2f pointB;
    cv::Point2f pointC;
    cv::Point2f pointD;
    std::uint8_t gapB[4] = {};
    PCBAffine affineA;
    PCBAffine affineB;
    PCBAffine affineC;
    std::int32_t intValue = 0;
    cv::Point2f pointArray[3];
    float floatValue = 0.0f;
};

template <>
struct Encoding<PCBRegionInfo> : RawBlock<offsetof(PCBRegionInfo, valid)> {};
static_assert(sizeof(PCBRegionInfo) == 256);
static_assert(offsetof(PCBRegionInfo, valid) == 4);
static_assert(offsetof(PCBRegionInfo, secondId) == 8);
static_assert(offsetof(PCBRegionInfo, rectA) == 12);
static_assert(offsetof(PCBRegionInfo, rectB) == 28);
static_assert(offsetof(PCBRegionInfo, pointA) == 44);
static_assert(offsetof(PCBRegionInfo, pointB) == 52);
static_assert(offsetof(PCBRegionInfo, pointC) == 60);
static_assert(offsetof(PCBRegionInfo, pointD) == 68);
static_assert(offsetof(PCBRegionInfo, affineA) == 80);
static_assert(offsetof(PCBRegionInfo, affineB) == 128);
static_assert(offsetof(PCBRegionInfo, affineC) == 176);
static_assert(offsetof(PCBRegionInfo, intValue) == 224);
static_assert(offsetof(PCBRegionInfo, pointArray) == 228);
static_assert(offsetof(PCBRegionInfo, floatValue) == 252);

enum class PCBFuncKind : std::int32_t {};
enum class PCBGeoKind : std::int32_t {};

/// A group of defects inside a window.
struct PCBFuncGeoResult {
    PCBFuncKind func{};
    PCBGeoKind geo{4};
    std::vector<PCBGroupDefectA> groupDefectsA;
    std::vector<PCBGroupDefectB> groupDefectsB;
    std::vector<PCBGroupDefectC> groupDefectsC;
    std::vector<PCBGroupDefectD> groupDefectsD;
};

template <>
struct Encoding<PCBFuncGeoResult>
    : Members<&PCBFuncGeoResult::func, &PCBFuncGeoResult::geo, &PCBFuncGeoResult::groupDefectsA,
              &PCBFuncGeoResult::groupDefectsB, &PCBFuncGeoResult::groupDefectsC,
              &PCBFuncGeoResult::groupDefectsD> {};

struct PCBWindowResult {
    PCBRegionInfo regionInfo;
    std::vector<PCBFuncGeoResult> funcGeoResults;
    std::vector<PCBWindowDefectA> windowDefectsA;
    std::vector<PCBWindowDefectB> windowDefectsB;
};

template <>
struct Encoding<PCBWindowResult>
    : Members<&PCBWindowResult::regionInfo, &PCBWindowResult::funcGeoResults,
              &PCBWindowResult::windowDefectsA, &PCBWindowResult::windowDefectsB> {};

struct PCBClearanceResult {
    PCBRegionInfo regionInfo;
    std::vector<PCBClearanceDefect> clearanceDefects;
};

template <>
struct Encoding<PCBClearanceResult>
    : Members<&PCBClearanceResult::regionInfo, &PCBClearanceResult::clearanceDefects> {};

struct PCBDrillResult {
    PCBRegionInfo regionInfo;
    std::vector<PCBDrillDefect> drillDefects;
};

template <>
struct Encoding<PCBDrillResult>
    : Members<&PCBDrillResult::regionInfo, &PCBDrillResult::drillDefects> {};

/// The defects of the panel as a whole, outside its regions.
struct PCBPanelDefectList {
    std::vector<PCBPanelDefect> defects;
};

template <>
struct Encoding<PCBPanelDefectList> : Members<&PCBPanelDefectList::defects> {};

struct PCBMergeParams {
    /// Values of `mergeType`. Overlapping defects are merged whatever its value.
    static constexpr std::int32_t byDistance = 1;
    static constexpr std::int32_t byDistanceAndPriority = 2;

    double mergeDistance = 0.0;
    std::int32_t mergeType = byDistanceAndPriority;
    /// Groups of defect types, the highest priority first.
    std::vector<std::vector<int>> priorityList = {{20, 21, 22, 23, 24, 25, 26, 27, 28, 29},
                                                  {5, 4, 3, 2, 1},
                                                  {15},
                                                  {10, 11, 12, 13, 14},
                                                  {6, 7, 8, 9},
                                                  {16, 17, 18},
                                                  {19}};
};

template <>
struct Encoding<PCBMergeParams>
    : Members<&PCBMergeParams::mergeDistance, &PCBMergeParams::mergeType,
              &PCBMergeParams::priorityList> {};

/// One camera's result. Each count is that of the whole panel, however few of those regions this
/// camera reports.
struct PCBPanelResult {
    /// 0 marks an absent result.
    std::int32_t cameraId = 0;
    std::size_t windowCount = 0;
    std::vector<PCBWindowResult> windowResults;
    std::size_t clearanceCount = 0;
    std::vector<PCBClearanceResult> clearanceResults;
    std::size_t drillCount = 0;
    std::vector<PCBDrillResult> drillResults;
    PCBPanelDefectList panelDefects;
    double panelValue = 0.0;
    PCBMergeParams mergeParams;
};

template <>
struct Encoding<PCBPanelResult>
    : Members<&PCBPanelResult::cameraId, &PCBPanelResult::windowCount,
              &PCBPanelResult::windowResults, &PCBPanelResult::clearanceCount,
              &PCBPanelResult::clearanceResults, &PCBPanelResult::drillCount,
              &PCBPanelResult::drillResults, &PCBPanelResult::panelDefects,
              &PCBPanelResult::panelValue, &PCBPanelResult::mergeParams> {};
