#pragma once

#include "DefectRecords.h"

#include <array>

/// Defects in the order in which they were collected. They point into the decoded results.
using Bucket = std::vector<PCBDefectBase*>;

/// One bucket for each detailed type.
using Buckets = std::array<Bucket, defectTypeCount>;

constexpr bool hasBucket(std::int32_t type) {
    return type >= 0 && type < defectTypeCount;
}
