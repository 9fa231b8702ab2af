#pragma once

#include "Buckets.h"
#include "PanelRecords.h"

/// Sorts the defects of `results`, which agree on their region counts, into buckets: those of the
/// windows, the clearances and the drills, each by region id, and then those outside any region.
///
/// A region's defects come from the last result that marks it valid. A region whose id is out of
/// range is logged and skipped; a defect whose type is out of range is left out.
Buckets collectDefects(std::vector<PCBPanelResult>& results);
