/*
 * Tests mergeDefects, which thins out buckets of defects by overlap, nearness and type priority.
 * Fixed cases go through merged(), which sorts a list into buckets, runs a merge and copies the
 * survivors out by type. Geometry is compared as encoded bytes, so that NaN and the last bit of a
 * float count too. The last test gives random panels to mergeDefects and to mergePlainly and wants
 * identical bytes, so a change of the merge rules has to be made in both.
 */
#include "Merging.h"

#include "Bytes.h"
#include "CapturedLog.h"
#include "PlainMerging.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

namespace {

using Defects = std::vector<PCBDefectBase>;
using Rects = std::vector<cv::Rect2f>;

/// The defects that are left, by type.
Defects merged(Defects defects, const PCBMergeParams& params,
               decltype(mergeDefects)* merge = mergeDefects) {
    // The buckets point into `defects`, which is a copy, so the caller's list stays as it was and
    // can be merged again by another function.
    Buckets buckets = bucketsOf(defects);
    merge(buckets, params);
    Defects survivors;
    for (const Bucket& bucket : buckets) {
        for (const PCBDefectBase* defect : bucket) {
            survivors.push_back(*defect);
        }
    }
    return survivors;
}

PCBDefectBase defect(int type, cv::Point2f position, cv::Rect2f box = {}, int sourceId = 0) {
    return {-1, -1, PCBDefectType{type}, position, box, sourceId, position, box};
}

PCBMergeParams within(double distance, int mergeType = 2) {
    PCBMergeParams params;
    params.mergeDistance = distance;
    params.mergeType = mergeType;
    return params;
}

std::vector<int> typesOf(const Defects& defects) {
    std::vector<int> types;
    for (const PCBDefectBase& one : defects) {
        types.push_back(static_cast<int>(one.type));
    }
    return types;
}

TEST(Merging, UnitesOverlappingRectanglesInASingleSweep) {
    const cv::Rect2f a(0, 0, 10, 10);
    const cv::Rect2f diagonal(5, 5, 10, 10);
    // It spans x 12 to 14 and y 0 to 2. `a` ends at x = 10 and `diagonal` starts at y = 5, so it
    // overlaps neither, only their union.
    const cv::Rect2f in_union_only(12, 0, 2, 2);
    const cv::Rect2f both(0, 0, 15, 15);
    const cv::Rect2f nans(NAN, NAN, NAN, NAN);
    const cv::Rect2f endless(0, 0, INFINITY, 10);
    // In the last case the first two span x from -2e38 to 3e38. Their width of 5e38 exceeds the
    // float range and becomes infinite, and a rectangle that is not finite takes nothing more, so
    // `a` stays.
    const struct {
        const char* what;
        Rects before;
        Rects after;
    } cases[] = {
        {"a shared edge is no overlap", {a, {10, 0, 10, 10}}, {a, {10, 0, 10, 10}}},
        {"an empty rectangle overlaps nothing", {a, {1, 1, 0, 5}}, {a, {1, 1, 0, 5}}},
        {"the grown rectangle takes later ones", {a, diagonal, in_union_only}, {both}},
        {"but none that it has passed", {a, in_union_only, diagonal}, {both, in_union_only}},
        {"not finite", {nans, endless, a, nans, diagonal}, {nans, endless, both, nans}},
        {"grown beyond all bounds",
         {{-2e38f, 0, 3e38f, 10}, {0, 0, 3e38f, 10}, a},
         {{-2e38f, 0, INFINITY, 10}, a}},
    };
    for (const auto& [what, before, after] : cases) {
        Defects defects;
        for (const cv::Rect2f& box : before) {
            defects.push_back(defect(3, {}, box));
        }
        Rects left;
        // At a distance of 0 nothing is strictly nearer, so only overlap joins defects here.
        for (const PCBDefectBase& survivor : merged(defects, within(0))) {
            left.push_back(survivor.boundingBox);
        }
        EXPECT_EQ(encode(left), encode(after)) << what;
    }
}

TEST(Merging, MovesToTheMidpointOfWhatIsStrictlyNearer) {
    // (1, 2) lies exactly at the threshold; (2, 1.5) is in reach only once (1, 1) is merged.
    const Defects defects{defect(3, {0, 0}), defect(3, {1, 2}), defect(3, {1, 1}),
                          defect(3, {2, 1.5f})};
    // (0, 0) and (1, 1) meet at (0.5, 0.5). From there (2, 1.5) is 1.5 + 1 = 2.5 away, and the
    // midpoint moves to (1.25, 1). (1, 2) was passed at distance 3 and is not tried again, though
    // it is now only 1.25 away.
    EXPECT_EQ(encode(merged(defects, within(3, 1))),
              encode(Defects{defect(3, {1.25f, 1}), defect(3, {1, 2})}));
    EXPECT_EQ(merged(defects, within(3, 0)).size(), 4u);
    EXPECT_EQ(merged(defects, within(3, 3)).size(), 4u);
    // The threshold is a float too: as a double, 0.7 would be more than this distance.
    EXPECT_EQ(merged({defect(3, {0, 0}), defect(3, {0.7f, 0})}, within(0.7)).size(), 2u);
}

TEST(Merging, LeavesTheSourceGeometryAloneUnlessTheSourceIsTheSame) {
    // The second and third defects widen the box from 2 to 3 and then 4, but the third has another
    // source, so the source box stops at 3. The fourth is 2 away and moves the position to (1, 0),
    // but not the source position.
    const Defects defects{defect(3, {0, 0}, {0, 0, 2, 2}, 1), defect(3, {9, 9}, {1, 1, 2, 2}, 1),
                          defect(3, {9, 9}, {2, 2, 2, 2}, 2), defect(3, {2, 0}, {9, 9, 1, 1}, 2)};
    PCBDefectBase survivor = defect(3, {1, 0}, {0, 0, 4, 4}, 1);
    survivor.sourcePosition = {0, 0};
    survivor.sourceBoundingBox = {0, 0, 3, 3};
    EXPECT_EQ(encode(merged(defects, within(3))), encode(Defects{survivor}));
}

TEST(Merging, SuppressesLowerGroupsNearASurvivorOfAHigherOne) {
    // Type 20 suppresses 5, which then cannot suppress 15; 21 shares 20's group, 30 has none.
    const Defects defects{defect(5, {2, 0}), defect(15, {4, 0}), defect(20, {0, 0}),
                          defect(21, {0, 0}), defect(30, {0, 0})};
    // Type 5 is 2 away from 20 and goes; type 15 is 4 away from 20 and stays.
    EXPECT_EQ(typesOf(merged(defects, within(3))), (std::vector{15, 20, 21, 30}));
    EXPECT_EQ(merged(defects, within(3, 1)).size(), 5u);
}

TEST(Merging, RefusesAnUnsoundPriorityList) {
    const Defects defects{defect(1, {}), defect(2, {})};
    // In turn, the lists break the upper bound of 42, the lower bound of 0 and the rule that a
    // type belongs to one group only.
    const std::vector<std::vector<int>> unsound[] = {
        {{1}, {2, 43}}, {{1}, {2}, {-1}}, {{1}, {2, 1}}};
    takeLog();
    for (const auto& list : unsound) {
        EXPECT_EQ(merged(defects, {3.0, 2, list}).size(), 2u);
        EXPECT_EQ(merged(defects, {3.0, 1, list}).size(), 2u);
        EXPECT_EQ(takeLog(), LogLines{"PCBPanelResultQuerierImpl: priorityList error!!"});
    }
    // A type repeated within its group, an empty group and the bounds 0 and 42 are allowed, so
    // type 2 suppresses type 1 at the same spot.
    EXPECT_EQ(typesOf(merged(defects, {3.0, 2, {{2, 42, 2}, {}, {1, 0}}})), std::vector{2});
    EXPECT_EQ(takeLog(), LogLines{});
}

TEST(Merging, GivesTheResultOfThePlainLoopsToTheBit) {
    cv::RNG random(1);
    using Draw = std::function<float()>;
    const auto real = [&](float low, float high) -> Draw {
        return [&random, low, high] { return random.uniform(low, high); };
    };
    // Multiples of one step often give shared edges and distances equal to the threshold, which
    // random reals hardly ever do.
    const auto steps = [&](float origin, float step, int count) -> Draw {
        return
            [=, &random] { return origin + step * static_cast<float>(random.uniform(0, count)); };
    };
    const auto oddAtTimes = [&](const Draw& usual) -> Draw {
        return [&random, usual] {
            const float odd[] = {NAN, INFINITY, -INFINITY, FLT_MAX, -FLT_MAX, 1e-45f, -0.f, -1.f};
            return random.uniform(0, 25) == 0 ? odd[random.uniform(0, 8)] : usual();
        };
    };
    // Near 1e8 neighbouring floats are 8 apart, so sums of position and length round there; near
    // 3e38 they can overflow.
    const struct {
        const char* what;
        Draw coordinate;
        Draw length;
        std::vector<double> distances;
    } panels[] = {
        {"sparse", real(0, 1000), real(0, 12), {20}},
        {"dense", real(-60, 60), real(0, 6), {1, 10}},
        {"touching, and at the threshold", steps(-20, 1, 40), steps(0, 1, 3), {1, 2, 3}},
        {"on a grid that rounds", steps(-2, 0.1f, 40), steps(0, 0.1f, 3), {0.1, 0.3}},
        {"far from the origin", steps(1e8f, 8, 40), real(0, 18), {8, 16.5}},
        {"far on the negative side", steps(-1e8f, 8, 40), real(0, 18), {8, 16.5}},
        {"huge", steps(1e38f, 5e36f, 48), real(0, 1e37f), {2e37, 1e300}},
        {"tiny", steps(0, 1e-45f, 60), steps(0, 1e-45f, 4), {4e-45}},
        {"not finite", oddAtTimes(real(0, 200)), oddAtTimes(real(0, 6)), {6, NAN, INFINITY, -1}},
    };

    const int types[] = {20, 20, 20, 21, 5, 5, 15, 30};
    for (const auto& [what, coordinate, length, distances] : panels) {
        for (int round = 0; round < 36; ++round) {
            Defects defects(random.uniform(0, 1200));
            for (PCBDefectBase& one : defects) {
                one =
                    defect(types[random.uniform(0, 8)], {coordinate(), coordinate()},
                           {coordinate(), coordinate(), length(), length()}, random.uniform(0, 2));
            }
            const PCBMergeParams params = within(distances[round % distances.size()]);
            // A plain comparison keeps a failure from printing thousands of raw bytes.
            ASSERT_TRUE(encode(merged(defects, params)) ==
                        encode(merged(defects, params, mergePlainly)))
                << what << ", round " << round;
        }
    }
}

} // namespace
