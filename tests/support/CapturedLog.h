#pragma once

#include <string>
#include <vector>

using LogLines = std::vector<std::string>;

/// What the library has logged since the last call, each line as "tag: message".
LogLines takeLog();
