#pragma once

#include <opencv2/core.hpp>

#include <cstdint>

/// The detailed type of a defect, a number from 0 to 42.
enum class PCBDefectType : std::int32_t {};

/// What every defect has, whichever part of the panel it was found in.
struct PCBDefectBase {
    /// The querier numbers its defects from 1, by type, before it orders them by area.
    std::int32_t id = -1;
    std::int32_t secondId = -1;
    PCBDefectType type{};
    /// Merge distances are measured between these points.
    cv::Point2f position;
    cv::Rect2f boundingBox;
    /// When two defects merge, the two members below merge only if this key is the same in both.
    std::int32_t sourceId = -1;
    cv::Point2f sourcePosition;
    cv::Rect2f sourceBoundingBox;
};
