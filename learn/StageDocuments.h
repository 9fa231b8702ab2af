#pragma once

// A stage record as a JSON document, and back.
//
// A conversion to JSON sets its keys in `js`, leaves any others, and returns true. A reader stops
// at the first key that is missing or does not fit: the fields read so far keep their new values,
// `state` becomes 0, and the result is false.

#include "LearnStageOneInfo.h"
#include "LearnStageThreeInfo.h"
#include "LearnStageTwoInfo.h"

#include <nlohmann/json.hpp>

bool stageOneToJson(const LearnStageOneInfo& record, nlohmann::json& js);
bool stageOneFromJson(const nlohmann::json& js, LearnStageOneInfo& record);

bool stageTwoToJson(const LearnStageTwoInfo& record, nlohmann::json& js);
bool stageTwoFromJson(const nlohmann::json& js, LearnStageTwoInfo& record);

bool stageThreeToJson(const LearnStageThreeInfo& record, nlohmann::json& js);
bool stageThreeFromJson(const nlohmann::json& js, LearnStageThreeInfo& record);
