#pragma once

#include <string>

/// Removes data1, data2 ... from a stage folder, up to the first that is no folder or cannot be
/// removed, and creates an empty data1 with every folder above it. Returns the path of data1.
///
/// A link is removed, never followed. No failure is reported: the saves that follow will show it.
std::string resetDataFolders(const std::string& stageFolder);
