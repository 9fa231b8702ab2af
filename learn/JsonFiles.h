#pragma once

#include "LearnHead.h"

#include <nlohmann/json.hpp>

#include <ctime>

/// Parses the first value in the file; a syntax error throws. False, and logged, if the file opens
/// neither under `path` nor under its gb2312 form.
bool loadJsonFile(const char* path, nlohmann::json& j);

/// Writes `j`, indented by four, under `path` or else under its gb2312 form, provided that form
/// loses nothing. False, logged and printed, if that fails. A string that is not UTF-8 throws
/// before the file is touched.
bool saveJsonFile(const char* path, const nlohmann::json& j);

/// Throws boost::filesystem::filesystem_error if the file cannot be asked.
std::time_t fileLastWriteTime(const char* path);

/// Does the actual reading; `userData` is its target. It fails by returning false or by throwing.
using FileLoader = bool (*)(const char* path, void* userData);

/// Runs `loader`, unless `loadState` shows that it has already loaded this file as it stands, to
/// the second. A std::exception from the loader is logged and counts as a failed load.
bool loadWithLastWriteTimeChecking(const char* path, FileLoadState* loadState, FileLoader loader,
                                   void* userData);
