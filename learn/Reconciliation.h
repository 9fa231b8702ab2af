#pragma once

// Each function makes the records of a set that is not empty agree with one another, in place.

#include "LearnStageOneInfo.h"
#include "LearnStageSet.h"
#include "LearnStageThreeInfo.h"
#include "LearnStageTwoInfo.h"

/// Hands the reference camera's state and match points to the others, and gives every camera its
/// centre column. False if no camera is the reference.
bool reconcileStageOne(LearnStageSet<LearnStageOneInfo>& set);

/// Hands the parameters of the first camera that has learned its own to those that have not, and
/// splits every etch size into a share that is common to all and a local rest.
void reconcileStageTwo(LearnStageSet<LearnStageTwoInfo>& set);

/// Orders the set by camera and gives every camera the same rotated reference offset. False unless
/// the cameras that take part are all on one side of the board.
bool reconcileStageThree(LearnStageSet<LearnStageThreeInfo>& set);
