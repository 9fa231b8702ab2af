#pragma once

// Full records: no list is empty, and neighbouring members differ, so that a swap shows.

#include "ClassifyRecords.h"

PCBClassifyResult sampleClassifyResult();
