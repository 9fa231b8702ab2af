#pragma once

// The merge passes as plain loops over all pairs: slow, and plainly right. They are the reference
// for the tests, and the yardstick for the benchmarks.

#include "PanelRecords.h"

#include <array>

using PlainBuckets = std::array<std::vector<PCBDefectBase*>, defectTypeCount>;

/// The types have to be 0 to 42.
PlainBuckets bucketsOf(std::vector<PCBDefectBase>& defects);

/// The priority list has to be sound.
void mergePlainly(PlainBuckets& buckets, const PCBMergeParams& params);
