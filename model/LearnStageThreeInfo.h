#pragma once

#include "LearnHead.h"

struct BoardCorner {
    bool valid = false;
    std::uint8_t gapA[3] = {};
    cv::Point2f tablePoint;
    std::uint8_t gapB[4] = {};
    /// Carries a table point into the image. It starts as zeros, not as the identity.
    cv::Matx23d tableToImage;
};

template <>
struct Encoding<BoardCorner> : RawBlock<offsetof(BoardCorner, valid)> {};
static_assert(sizeof(BoardCorner) == 64);
static_assert(offsetof(BoardCorner, tablePoint) == 4);
static_assert(offsetof(BoardCorner, tableToImage) == 16);

struct RefCorner {
    bool valid = false;
    std::uint8_t gap[3] = {};
    cv::Point point;
};

template <>
struct Encoding<RefCorner> : RawBlock<offsetof(RefCorner, valid)> {};
static_assert(sizeof(RefCorner) == 12);
static_assert(offsetof(RefCorner, point) == 4);

/// One camera's record of the third learning stage: where the board lies.
struct LearnStageThreeInfo : LearnRecordHead {
    cv::Point refOffset;
    cv::Point refOffsetRotated;
    float thinLength = 0.0f;
    float drillThickness = 0.0f;
    cv::Size imageSize;
    BoardCorner boardCorner;
    RefCorner refCorner;
};

template <>
struct Encoding<LearnStageThreeInfo>
    : Encoding<LearnRecordHead>::Then<
          &LearnStageThreeInfo::refOffset, &LearnStageThreeInfo::refOffsetRotated,
          &LearnStageThreeInfo::thinLength, &LearnStageThreeInfo::drillThickness,
          &LearnStageThreeInfo::imageSize, &LearnStageThreeInfo::boardCorner,
          &LearnStageThreeInfo::refCorner> {};
