/*
 * Checks how the records of one learning stage are made to agree across cameras. A LearnStageSet
 * holds infos and results in parallel, with entry k of both belonging to one camera, so the two
 * must have equal length. Stage one spreads the reference camera's state and match points and sets
 * the centres; stage two fills in cameras that have not learned and quantises etch sizes; stage
 * three sorts by camera and computes a common offset. Stages one and three return false when no
 * reference or no single side can be found.
 */
#include "Reconciliation.h"

#include "Bytes.h"
#include "Samples.h"

#include <gtest/gtest.h>

namespace {

/// Cameras with these ids, each with a default record.
template <class Record>
LearnStageSet<Record> camerasOf(const std::vector<int>& ids) {
    LearnStageSet<Record> set;
    for (const int id : ids) {
        set.infos.push_back({id, "", "", ""});
    }
    set.results.resize(ids.size());
    return set;
}

TEST(StageOne, OthersFollowTheFirstCameraThatNamesItselfTheReference) {
    auto set = camerasOf<LearnStageOneInfo>({1, 2, 3});
    // Camera 1 naming camera 2 is not enough, since camera 2 does not name itself yet.
    set.results[0].groupA.refCameraId = 2;
    EXPECT_FALSE(reconcileStageOne(set));

    LearnStageOneInfo& reference = set.results[1];
    reference.groupB.refCameraId = 2;
    reference.state = LearnRecordState{5};
    reference.xScale = 2;
    reference.xOffset = 99;
    reference.matchPoints = {{100, 50}, {7, 8}};
    set.results[0].xOffset = 10;
    set.results[2].xOffset = -3;
    set.results[2].groupA.refCameraId = 3;
    ASSERT_TRUE(reconcileStageOne(set));

    // A follower's offset is divided by the reference's scale and added to 100: 10 / 2 gives 105,
    // and -3 / 2 gives 98.5. The reference stays at 100 whatever its own offset.
    const float expected_x[] = {105, 100, 98.5f};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(encode(set.results[k].state, set.results[k].matchPoints),
                  image(5, expected_x[k], 50.f, 7.f, 8.f))
            << k;
    }
}

TEST(StageOne, AReferenceWithoutStateOrScaleGetsBoth) {
    for (const int state : {0, -3}) {
        // Camera 0 is the reference without further setting, because a default record names 0.
        auto set = camerasOf<LearnStageOneInfo>({0, 1});
        set.results[0].state = LearnRecordState{state};
        set.results[1].xOffset = 10;
        ASSERT_TRUE(reconcileStageOne(set));
        EXPECT_EQ(set.results[1].state, LearnRecordState{-8}) << state;
        EXPECT_EQ(set.results[1].matchPoints.matchRef.x, 10);
    }
}

TEST(StageOne, CentresFollowTheWidestImageAndStayInsideTheirOwn) {
    // The widest image has 2049 pixels, so the common centre is 2049 / 2 = 1024. An ordinary
    // camera gets it capped at width - 1, as 999 for 1000. The first camera of either group gets
    // width - 1024, as 476 for 1500, but not below 0. Subtracting from INT32_MIN would overflow,
    // hence that row.
    const struct {
        int width;
        int asAnyCamera;
        int atAFront;
    } cases[] = {
        {1500, 1024, 476}, {1000, 999, 0}, {2049, 1024, 1025}, {0, 0, 0}, {INT32_MIN, 0, 0}};
    for (const auto& [width, as_any_camera, at_a_front] : cases) {
        auto set = camerasOf<LearnStageOneInfo>({0, 1, 2, 3});
        for (LearnStageOneInfo& record : set.results) {
            record.imageWidth = width;
        }
        set.results[0].imageWidth = 2049;
        set.results[0].groupA.cameraIds = {1, 3};
        set.results[0].groupB.cameraIds = {2};
        set.results[3].groupA.cameraIds = {3}; // Only the reference's groups count.
        ASSERT_TRUE(reconcileStageOne(set));

        EXPECT_EQ(set.results[1].cameraCenter, at_a_front) << width;
        EXPECT_EQ(set.results[2].cameraCenter, at_a_front) << width;
        EXPECT_EQ(set.results[3].cameraCenter, as_any_camera) << width;
    }
}

TEST(StageTwo, CamerasThatHaveNotLearnedGetTheParametersOfTheFirstThatHas) {
    auto set = camerasOf<LearnStageTwoInfo>({1, 2, 3});
    set.results[1] = sampleStageTwo();
    set.results[1].state = LearnRecordState{3};
    const std::string untouched = encode(set.results);
    // State 3 does not count as learned, so there is no source to copy from.
    reconcileStageTwo(set);
    EXPECT_EQ(encode(set.results), untouched);

    set.results[1].state = set.results[2].state = LearnRecordState{2};
    set.results[1].etchSize.valid = false;
    const std::string second_learner = encode(set.results[2]);
    reconcileStageTwo(set);

    // Camera 1 receives the sample's parameters but keeps its own head, etch size and
    // registration, which belong to a single camera.
    LearnStageTwoInfo expected = sampleStageTwo();
    static_cast<LearnRecordHead&>(expected) = LearnRecordHead();
    expected.etchSize = EtchSize();
    expected.regisistorResult = RegistrationResult();
    EXPECT_EQ(encode(set.results[0]), encode(expected));
    EXPECT_EQ(encode(set.results[2]), second_learner);
}

TEST(StageTwo, EtchSizesAreQuantisedAroundTheMeanOfTheLearners) {
    const struct {
        float mean;
        float range;
        float base;
        float global;
    } cases[] = {
        {12, 8, 12, 13},
        {13.5f, 8, 12, 13},
        {-5, 8, -4, -5},
        {-1, 8, 0, 1},
        // These have no usable step, and stay as they are.
        {12, 0, 12, 12},
        {12, INFINITY, 12, 12},
        {12, NAN, 12, 12},
        {2147483648.f, 4, 2147483648.f, 2147483648.f},
    };
    for (const auto& [mean, range, base, global] : cases) {
        auto set = camerasOf<LearnStageTwoInfo>({1, 2, 3, 4});
        // The first two are the learners that count: their locals average to mean and their ranges
        // to range. The third is invalid and takes the mean as its local. The fourth has state 1,
        // so it adds nothing to the mean but is still shifted.
        const EtchSize before[] = {{true, {}, 0, mean - 2, range * 0.5f},
                                   {true, {}, 0, mean + 2, range * 1.5f},
                                   {false, {}, 0, 77, 77},
                                   {true, {}, 0, 50, 50}};
        for (std::size_t k = 0; k < 4; ++k) {
            set.results[k].etchSize = before[k];
            set.results[k].state = LearnRecordState{k < 3 ? 2 : 1};
        }
        reconcileStageTwo(set);

        for (std::size_t k = 0; k < 4; ++k) {
            // With mean 13.5 and range 8 the base is 12, so the locals 11.5, 15.5 and 50 become
            // -0.5, 3.5 and 38, and the invalid camera gets 13.5 - 12 = 1.5.
            const float local = (k == 2 ? mean : before[k].local) - base;
            EXPECT_EQ(encode(set.results[k].etchSize), image(1, global, local, before[k].range))
                << mean << ' ' << range << ' ' << k;
        }
    }
}

LearnStageThreeInfo onSide(char side, int cameraId, int state = 1) {
    LearnStageThreeInfo record;
    record.state = LearnRecordState{state};
    // A camera is on side A when groupA lists it, here in second place; 100 and 101 are fillers
    // that match no camera in these tests.
    record.groupA.cameraIds = {100, side == 'A' ? cameraId : 101};
    record.imageSize = {2000, 3000};
    return record;
}

TEST(StageThree, SortsStablyByCamera) {
    // More than an unstable sort would keep in order by luck; they arrive as 1, 0, -1, 1, 0, -1 ...
    LearnStageSet<LearnStageThreeInfo> set;
    for (int arrival = 0; arrival < 60; ++arrival) {
        set.infos.push_back({1 - arrival % 3, std::to_string(arrival), "", ""});
        set.results.emplace_back().state = LearnRecordState{arrival};
    }
    ASSERT_TRUE(reconcileStageThree(set));

    for (int k = 0; k < 60; ++k) {
        // Position 21 expects arrival 1 * 3 + 2 - 1 = 4, whose id is 1 - 4 % 3 = 0. Checking name1
        // as well shows that infos and results were moved together.
        const int arrival = k % 20 * 3 + 2 - k / 20;
        EXPECT_EQ(set.results[k].state, LearnRecordState{arrival});
        EXPECT_EQ(set.infos[k].name1, std::to_string(arrival));
    }
}

TEST(StageThree, NeedsExactlyOneSideInPlay) {
    // Only a state above 0 puts a camera in play, so -8 leaves side A out and 2 decides for B.
    for (const auto& [state_a, state_b, valid] :
         {std::tuple(1, 1, false), {0, -1, false}, {1, 0, true}, {-8, 2, true}}) {
        auto set = camerasOf<LearnStageThreeInfo>({1, 2});
        set.results = {onSide('A', 1, state_a), onSide('B', 2, state_b)};
        EXPECT_EQ(reconcileStageThree(set), valid) << state_a << ' ' << state_b;
    }
}

TEST(StageThree, MapsTheLastBoardCornerWithTheTransformOfTheReferenceCornerBeforeIt) {
    // The offset is the first camera's corner plus the last board corner minus the last reference
    // corner: 12 + 101 - 5 = 108 and 22 + 201 - 6 = 217. Side B mirrors x in the image width, 2000
    // - 108 = 1892. Camera 4 supplies its reference corner although its state is 0, and camera 3's
    // own transform of nines is not used.
    for (const auto& [side, offset] : {std::pair('A', cv::Point(108, 217)), {'B', {1892, 217}}}) {
        auto set = camerasOf<LearnStageThreeInfo>({1, 2, 3, 4});
        set.results = {onSide(side, 1), onSide(side, 2), onSide(side, 3), onSide(side, 4, 0)};
        // (12.5, 21.5) rounds to (12, 22); then come (101, 201) and (5, 6).
        set.results[0].boardCorner = {false, {}, {2.5f, 1.5f}, {}, {1, 0, 10, 0, 1, 20}};
        set.results[1].boardCorner = {true, {}, {50, 50}, {}, {1, 0, 100, 0, 1, 200}};
        set.results[1].refCorner = {true, {}, {70, 70}};
        set.results[2].boardCorner = {true, {}, {1, 1}, {}, {9, 9, 9, 9, 9, 9}};
        set.results[3].refCorner = {true, {}, {5, 6}};
        set.results[3].imageSize = {};
        ASSERT_TRUE(reconcileStageThree(set));

        for (const LearnStageThreeInfo& record : set.results) {
            EXPECT_EQ(record.refOffsetRotated, offset) << side;
        }
    }
}

TEST(StageThree, TheOffsetSaturates) {
    // Corners are clamped to int, with NaN as 0, but their sum is wider and is clamped only at the
    // end. The corner counts twice here, so the third row is INT32_MAX + INT32_MAX - INT32_MAX.
    // For side B, 2^31 is taken from 2000 unclamped.
    const struct {
        char side;
        double corner;
        int refCorner;
        int offset;
    } cases[] = {
        {'A', 1e300, 0, INT32_MAX},
        {'A', -3e9, 0, INT32_MIN},
        {'A', 3e9, INT32_MAX, INT32_MAX},
        {'A', -3e9, INT32_MIN, INT32_MIN},
        {'A', NAN, 5, -5},
        {'B', 0, INT32_MIN, INT32_MIN + 2000},
    };
    for (const auto& [side, corner, ref_corner, offset] : cases) {
        auto set = camerasOf<LearnStageThreeInfo>({1});
        set.results = {onSide(side, 1)};
        set.results[0].boardCorner = {true, {}, {}, {}, {0, 0, corner, 0, 0, 0}};
        set.results[0].refCorner = {true, {}, {ref_corner, 0}};
        ASSERT_TRUE(reconcileStageThree(set));
        EXPECT_EQ(set.results[0].refOffsetRotated.x, offset) << corner << ' ' << ref_corner;
    }
}

} // namespace
