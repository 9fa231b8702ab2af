#include "FolderNames.h"

#include "Charset.h"
#include "StationPaths.h"

#include <algorithm>
#include <string_view>

namespace {

/// Windows drops dots and blanks from the end of a name, so ".. " climbs like "..".
bool climbs(std::string_view component) {
    return component.substr(0, 2) == ".." &&
           component.find_first_not_of(". ") == std::string_view::npos;
}

bool hasClimbingComponent(std::string_view name) {
    for (std::size_t begin = 0; begin < name.size();) {
        const std::size_t end = std::min(name.find_first_of("/\\", begin), name.size());
        if (climbs(name.substr(begin, end - begin))) {
            return true;
        }
        begin = end + 1;
    }
    return false;
}

} // namespace

bool isSafeFolderName(const std::string& name) {
    // A NUL would cut the path short. A load that fails to open is tried again under the gb2312
    // form of its path, which drops bytes and so can bring two dots together. The slashes are
    // converted first, as in that path: on Windows a broken character takes the next byte with it.
    return name.find('\0') == std::string::npos && !hasClimbingComponent(name) &&
           !hasClimbingComponent(utf8ToGb2312(toBackslashPath(name.c_str()).c_str()));
}
