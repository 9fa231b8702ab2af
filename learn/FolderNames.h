#pragma once

#include <string>

/// Whether a name from a blob can be put into a path without leading out of the folder before it.
bool isSafeFolderName(const std::string& name);
