#pragma once

// One camera's files of one stage: <name>.json in a folder, with two histogram images beside it in
// stage two. A save is true if all of them were written. A load is true if the document was read,
// or is unchanged since it was last read into that record; a missing image only leaves its
// histogram empty. The loads by camera take the learn folder as their `root`.

#include "LearnStageOneInfo.h"
#include "LearnStageThreeInfo.h"
#include "LearnStageTwoInfo.h"

/// Where the files of `stage` lie under a learn folder.
std::string stageFolder(const char* learnDir, LearnStage stage);

bool saveStageOneJson(const char* dir, const char* name, const LearnStageOneInfo& record);
bool loadStageOneJson(const char* dir, const char* name, LearnStageOneInfo& record);
bool loadStageOneOfCamera(const char* root, int cameraId, LearnStageOneInfo& record);

bool saveStageTwoJson(const char* dir, const char* name, const LearnStageTwoInfo& record);
bool loadStageTwoJson(const char* dir, const char* name, LearnStageTwoInfo& record);
bool loadStageTwoOfCamera(const char* root, int cameraId, LearnStageTwoInfo& record);

bool saveStageThreeJson(const char* dir, const char* name, const LearnStageThreeInfo& record);
bool loadStageThreeJson(const char* dir, const char* name, LearnStageThreeInfo& record);
bool loadStageThreeOfCamera(const char* root, int cameraId, LearnStageThreeInfo& record);
