#pragma once

#include "LearnHead.h"

struct MatchPoints {
    cv::Point2f matchRef;
    cv::Point2f matchOnline;
};

template <>
struct Encoding<MatchPoints> : RawBlock<> {};
static_assert(sizeof(MatchPoints) == 16);
static_assert(offsetof(MatchPoints, matchOnline) == 8);

/// One camera's record of the first learning stage: where its image lies among the others.
struct LearnStageOneInfo : LearnRecordHead {
    std::int32_t imageWidth = 0;
    std::int32_t cameraCenter = 0;
    double xScale = 0.0;
    double xOffset = 0.0;
    MatchPoints matchPoints;
};

template <>
struct Encoding<LearnStageOneInfo>
    : Encoding<LearnRecordHead>::Then<&LearnStageOneInfo::imageWidth,
                                      &LearnStageOneInfo::cameraCenter, &LearnStageOneInfo::xScale,
                                      &LearnStageOneInfo::xOffset,
                                      &LearnStageOneInfo::matchPoints> {};
