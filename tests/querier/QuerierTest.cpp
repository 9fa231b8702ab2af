/*
 * Tests PCBPanelResultQuerier from blob to sorted list: records are built in memory, turned into
 * matrices by toMat and queried, and then the list and the log are checked. Each defect carries a
 * mark in `secondId`, so a list of marks shows what was collected, what was dropped and in which
 * order. Region, camera, type and area all affect that order, so a test varies some of them and
 * keeps the rest equal. The log buffer is shared and has to be emptied before a query whose lines
 * are checked.
 */
#include <orvalis/PCBPanelResultQuerier.h>

#include "AllocationWatch.h"
#include "Bytes.h"
#include "CapturedLog.h"
#include "PanelRecords.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

PCBPanelResult camera(int cameraId, std::size_t regionsOfEachKind = 5) {
    PCBPanelResult result;
    result.cameraId = cameraId;
    result.windowCount = result.clearanceCount = result.drillCount = regionsOfEachKind;
    return result;
}

// The reference points into `regions` and holds only until the next region is added to that list.
template <class Region>
Region& addRegion(std::vector<Region>& regions, int regionId, bool valid = true) {
    Region& region = regions.emplace_back();
    region.regionInfo.regionId = regionId;
    region.regionInfo.valid = valid;
    return region;
}

/// A defect that overlaps no other, and that the test knows again by its `secondId`.
template <class Defect>
void addDefect(std::vector<Defect>& defects, int mark, int type = 1, float area = 1) {
    Defect& defect = defects.emplace_back();
    defect.secondId = mark;
    defect.type = PCBDefectType{type};
    // Boxes are 1 wide and start at their mark, so different marks touch at most, and `area` is
    // the height. The position is left alike for all, so a merge by nearness with a positive
    // distance would join defects of one type.
    defect.boundingBox = {static_cast<float>(mark), 0, 1, area};
}

template <class... Result>
PCBPanelResultQuerier query(const Result&... results) {
    takeLog();
    return PCBPanelResultQuerier(std::vector<cv::Mat>{toMat(results)...});
}

std::vector<int> column(PCBPanelResultQuerier querier,
                        std::int32_t PCBDefectBase::*member = &PCBDefectBase::secondId) {
    std::vector<int> values;
    for (const PCBDefectBase* defect : querier.getAllDefectBasicInfos()) {
        values.push_back(defect->*member);
    }
    return values;
}

LogLines linesFor(std::size_t inputCount, LogLines messages) {
    messages.insert(messages.begin(),
                    "start collect defects, input result num: " + std::to_string(inputCount));
    for (std::string& message : messages) {
        message.insert(0, "PCBPanelResultQuerierImpl: ");
    }
    return messages;
}

TEST(Querier, ARefusedInputGivesAnEmptyList) {
    // With a defect present, an empty list can only mean that the input was refused.
    PCBPanelResult present = camera(1);
    addDefect(present.panelDefects.defects, 1);
    const auto differingIn = [&](std::size_t PCBPanelResult::*count) {
        PCBPanelResult other = camera(2);
        ++(other.*count);
        return std::vector<cv::Mat>{toMat(present), toMat(other)};
    };
    const std::pair<std::vector<cv::Mat>, const char*> cases[] = {
        {{}, "input result empty"},
        {{cv::Mat(), toMat(camera(0))}, "valid result empty"},
        {differingIn(&PCBPanelResult::windowCount), "result error"},
        {differingIn(&PCBPanelResult::clearanceCount), "result error"},
        {differingIn(&PCBPanelResult::drillCount), "result error"},
    };
    for (const auto& [blobs, message] : cases) {
        takeLog();
        PCBPanelResultQuerier querier(blobs);
        EXPECT_EQ(takeLog(), linesFor(blobs.size(), {message}));
        EXPECT_EQ(querier.getDefectCount(), 0u);
        EXPECT_EQ(querier.getDefectBasicInfoById(1), nullptr);
    }
}

TEST(Querier, CollectsRegionByRegionAndThenCameraByCamera) {
    const int left_out = 99;
    PCBPanelResult low = camera(-1);
    PCBPanelResult high = camera(2);
    // Camera 0 counts as absent and is dropped before the region counts are compared; otherwise
    // its 9 against 5 would give "result error".
    PCBPanelResult absent = camera(0, 9);

    addDefect(addRegion(low.windowResults, 4).windowDefectsA, 7);
    PCBWindowResult& window = addRegion(high.windowResults, 0);
    window.funcGeoResults.resize(2);
    addDefect(window.windowDefectsA, 1);
    addDefect(window.funcGeoResults[0].groupDefectsA, 2);
    addDefect(window.funcGeoResults[0].groupDefectsB, 3);
    addDefect(window.funcGeoResults[0].groupDefectsC, left_out);
    addDefect(window.funcGeoResults[0].groupDefectsD, 4);
    addDefect(window.funcGeoResults[1].groupDefectsA, 5);
    addDefect(window.windowDefectsB, 6);

    // Both cameras report clearance region 1, and only the defects of camera 2 are kept.
    addDefect(addRegion(low.clearanceResults, 1).clearanceDefects, left_out);
    addDefect(addRegion(high.clearanceResults, 1).clearanceDefects, 8);
    addDefect(addRegion(low.drillResults, 0).drillDefects, 9);
    addDefect(addRegion(high.drillResults, 0, false).drillDefects, left_out);

    addDefect(low.panelDefects.defects, 10);
    addDefect(high.panelDefects.defects, 11);
    addDefect(absent.panelDefects.defects, left_out);
    // Camera -1 is passed last but comes first by id, and the log shows that its merge type is the
    // one used.
    low.mergeParams.mergeType = 7;

    // Window defects go by region id, so region 0 of camera 2 precedes region 4 of camera -1.
    // Panel defects go by camera id.
    EXPECT_EQ(column(query(high, absent, low)), (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(takeLog(), linesFor(3, {"get all defects success", "merge type: 7 success 11"}));
}

TEST(Querier, EqualCamerasAndEqualAreasKeepTheirOrder) {
    // A hundred, because a sort that does not keep ties often still keeps them in short lists,
    // where it falls back on insertion.
    std::vector<int> marks(100);
    std::iota(marks.begin(), marks.end(), 0);
    std::vector<cv::Mat> blobs;
    for (const int mark : marks) {
        PCBPanelResult result = camera(1);
        addDefect(result.panelDefects.defects, mark);
        blobs.push_back(toMat(result));
    }
    EXPECT_EQ(column(PCBPanelResultQuerier(blobs)), marks);
}

TEST(Querier, SkipsAndLogsARegionWhoseIdIsOutOfRange) {
    PCBPanelResult result = camera(1);
    result.windowCount = 2;
    result.clearanceCount = 4;
    result.drillCount = 7;
    addDefect(addRegion(result.windowResults, 2).windowDefectsA, 1);
    addDefect(addRegion(result.windowResults, 1).windowDefectsA, 2);
    addDefect(addRegion(result.clearanceResults, -1).clearanceDefects, 3);
    addDefect(addRegion(result.clearanceResults, 4).clearanceDefects, 4);
    addDefect(addRegion(result.clearanceResults, 3).clearanceDefects, 5);
    addDefect(addRegion(result.drillResults, 7).drillDefects, 6);
    addDefect(addRegion(result.drillResults, 6).drillDefects, 7);
    // This id is out of range too, but a region that is not valid is skipped without a log line.
    addRegion(result.drillResults, 8, false);

    EXPECT_EQ(column(query(result)), (std::vector{2, 5, 7}));
    EXPECT_EQ(takeLog(),
              linesFor(1, {"invalid window region id 2", "invalid clearance region id -1",
                           "invalid clearance region id 4", "invalid drill region id 7",
                           "get all defects success", "merge type: 2 success 3"}));
}

TEST(Querier, MemoryFollowsTheRegionsAndNotTheirCounts) {
    PCBPanelResult result = camera(1, SIZE_MAX);
    addDefect(addRegion(result.drillResults, INT32_MAX).drillDefects, 1);
    // Converted to std::size_t, -2 is SIZE_MAX - 1 and would pass as below the count, so the sign
    // matters.
    addDefect(addRegion(result.drillResults, -2).drillDefects, 2);

    // The watch starts once the records are built. A slot for each id up to INT32_MAX would go far
    // beyond the limit.
    const AllocationWatch watch;
    EXPECT_EQ(column(query(result)), std::vector{1});
    EXPECT_LT(watch.peak(), 100000);
}

TEST(Querier, NumbersByTypeAndThenOrdersByArea) {
    PCBPanelResult result = camera(1);
    const std::pair<int, float> types_and_areas[] = {{7, 10},  {0, NAN}, {7, 50},         {2, 10},
                                                     {43, 99}, {-1, 99}, {42, -INFINITY}, {2, NAN}};
    int mark = 0;
    for (const auto& [type, area] : types_and_areas) {
        addDefect(result.panelDefects.defects, mark++, type, area);
    }

    PCBPanelResultQuerier querier = query(result);
    EXPECT_EQ(querier.getDefectCount(), 6u);
    // Types 43 and -1 are dropped. The areas run 50, 10, 10, minus infinity, NaN, NaN. Ties follow
    // the id, so mark 3 with id 2 precedes mark 0 with id 4.
    EXPECT_EQ(column(querier), (std::vector{2, 3, 0, 6, 1, 7}));
    // Ids are given by ascending type, and within a type in input order: 1 to type 0, 2 and 3 to
    // type 2, 4 and 5 to type 7, 6 to type 42.
    EXPECT_EQ(column(querier, &PCBDefectBase::id), (std::vector{5, 2, 4, 6, 1, 3}));

    const std::vector<const PCBDefectBase*> all = querier.getAllDefectBasicInfos();
    // The argument is a place in the sorted list, counted from 1 and clamped to its ends, not the
    // `id` field: 3 gives index 2, where the defect has id 4.
    for (const auto& [id, index] :
         {std::pair(INT32_MIN, 0), {0, 0}, {1, 0}, {3, 2}, {6, 5}, {7, 5}}) {
        EXPECT_EQ(querier.getDefectBasicInfoById(id), all[index]) << id;
    }
}

TEST(Querier, MapsEachTypeToItsCategory) {
    std::string categories;
    for (int type = -1; type <= 43; ++type) {
        PCBDefectBase defect;
        defect.type = PCBDefectType{type};
        const auto category = static_cast<int>(PCBPanelResultQuerier::getDefectTypeName(&defect));
        categories += std::string("0123456789A").at(category);
    }
    // The character for a type is at index type + 1: type 6 is at index 7 and has category 3. The
    // types -1 and 43 lie outside the range and give 0.
    EXPECT_EQ(categories, "0011111333322222866679999999999995511AA444400");
    EXPECT_EQ(PCBPanelResultQuerier::getDefectTypeName(nullptr), DefectTypeName{0});
}

} // namespace
