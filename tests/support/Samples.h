#pragma once

// Full records: no list is empty, and neighbouring members differ, so that a swap shows.

#include "ClassifyRecords.h"
#include "LearnStageOneInfo.h"
#include "LearnStageThreeInfo.h"
#include "LearnStageTwoInfo.h"
#include "PanelRecords.h"

PCBClassifyResult sampleClassifyResult();

/// One region of each kind, and one defect in each of the nine lists.
PCBPanelResult samplePanelResult();

/// Camera 7, with the names A, B and C. With this header, each record below reconciles by itself.
LearnInfo sampleLearnInfo();

LearnStageOneInfo sampleStageOne();
LearnStageTwoInfo sampleStageTwo();
LearnStageThreeInfo sampleStageThree();
