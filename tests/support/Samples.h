#pragma once

// Full records: no list is empty, and neighbouring members differ, so that a swap shows.

#include "ClassifyRecords.h"
#include "PanelRecords.h"

PCBClassifyResult sampleClassifyResult();

/// One region of each kind, and one defect in each of the nine lists.
PCBPanelResult samplePanelResult();
