#pragma once

#include "Buckets.h"
#include "PanelRecords.h"

/// Runs the passes that `params.mergeType` asks for, and takes out of the buckets every defect
/// that was merged into another or suppressed.
///
/// 1. In each bucket, a defect absorbs the later ones that overlap it, and its rectangle grows.
/// 2. In each bucket, a defect absorbs the later ones that lie near it, and moves to the midpoint.
/// 3. A defect suppresses those near it whose type is in a later group of the priority list.
///
/// Each pass is a single sweep in list order: a defect that has grown or moved does not go back to
/// those it has passed. "Near" is a Manhattan distance, in float, of less than `mergeDistance`.
void mergeDefects(Buckets& buckets, const PCBMergeParams& params);
