#include "DataFolders.h"

#include "Platform.h"
#include "StationPaths.h"

// Not std::filesystem: with MinGW it reads a narrow path in another code page than the file
// streams do, and would make a folder that they cannot find.
#include <boost/filesystem/operations.hpp>

namespace {

namespace fs = boost::filesystem;

std::string dataFolder(const std::string& stageFolder, int number) {
    return joinPath(stageFolder, "data" + std::to_string(number));
}

bool removeFolder(const std::string& folder) {
    try {
        const fs::path path = nativePath(folder);
        return fs::is_directory(path) && fs::remove_all(path) > 0;
    } catch (const boost::system::system_error&) {
        return false;
    }
}

void createFolder(const std::string& folder) {
    // On Windows, Boost climbs a path of any length by recursion, and a name from a blob may have
    // a million levels. No file could be opened under a path that is longer than this.
    constexpr std::size_t longestPath = 4096;
    try {
        const std::string path = nativePath(folder);
        if (path.size() <= longestPath) {
            fs::create_directories(path);
        }
    } catch (const boost::system::system_error&) {
        // Each save into the missing folder fails, and says so.
    }
}

} // namespace

std::string resetDataFolders(const std::string& stageFolder) {
    for (int number = 1; removeFolder(dataFolder(stageFolder, number)); ++number) {
    }
    std::string data1 = dataFolder(stageFolder, 1);
    createFolder(data1);
    return data1;
}
