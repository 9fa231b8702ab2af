#pragma once

// The merge passes as plain loops over all pairs: slow, and plainly right. They are the reference
// for the tests, and the yardstick for the benchmarks.

#include "Buckets.h"
#include "PanelRecords.h"

/// The types have to be 0 to 42.
Buckets bucketsOf(std::vector<PCBDefectBase>& defects);

/// The priority list has to be sound.
void mergePlainly(Buckets& buckets, const PCBMergeParams& params);
