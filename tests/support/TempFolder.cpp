/*
 * Moves the process into a fresh scratch folder and writes, reads and lists files there. Relative
 * paths resolve against that working folder, which all threads share. Nested objects must end in
 * reverse order, since each restores the folder it found.
 */
#include "TempFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace fs = boost::filesystem;

TempFolder::TempFolder()
    : previous(fs::current_path()),
      folder(fs::temp_directory_path() / fs::unique_path("orvalis-%%%%%%%%%%%%")) {
    fs::create_directory(folder);
    fs::current_path(folder);
}

TempFolder::~TempFolder() {
    boost::system::error_code ignored;
    // Leaves the folder first, as some systems refuse to remove a working folder. The error codes
    // keep the destructor from throwing.
    fs::current_path(previous, ignored);
    fs::remove_all(folder, ignored);
}

Paths filesUnder(const std::string& folder) {
    Paths paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Cuts the prefix and its slash: "out/a/b" under "out" gives "a/b". So `folder` must not
        // end in a slash.
        const std::string path = entry.path().generic_string().substr(folder.size() + 1);
        // Does not follow links, so a link to a folder is listed like a file.
        if (!fs::is_directory(entry.symlink_status())) {
            paths.push_back(path);
        } else if (fs::is_empty(entry.path())) {
            paths.push_back(path + "/");
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void writeFile(const std::string& path, const std::string& bytes) {
    // A bare name has an empty parent path; making it absolute first gives it the working folder.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}
