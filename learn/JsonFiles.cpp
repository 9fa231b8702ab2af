/*
 * Loads and saves JSON documents, and spares a load when the file has not changed. Both directions
 * try the path as given before its gb2312 form. The checked load runs a caller's loader and
 * records path and write time in the caller's FileLoadState, which the next call compares.
 */
#include "JsonFiles.h"

#include "Charset.h"
#include "Platform.h"

#include <orvalis/Tessaly.h>

#include <boost/filesystem/operations.hpp>

#include <fstream>
#include <iostream>
#include <sys/stat.h>

namespace {

// A Chinese Windows reads narrow paths as gb2312, whereas the host may pass UTF-8. So a file that
// does not open is tried again under the gb2312 form of its path.

std::ifstream openToLoad(const char* path) {
    std::ifstream stream(nativePath(path));
    if (!stream.is_open()) {
        // A successful open also clears the error state that the first attempt left.
        stream.open(nativePath(utf8ToGb2312(path)));
    }
    return stream;
}

std::ofstream openToSave(const char* path) {
    std::ofstream stream(nativePath(path));
    if (!stream.is_open()) {
        // A form that has lost characters may name another product's document.
        const std::string converted = utf8ToGb2312(path);
        // Converting back must give the same path. If a character was dropped, it does not, and
        // the stream stays closed, which the caller sees as a failed save.
        if (gb2312ToUtf8(converted.c_str()) == path) {
            stream.open(nativePath(converted));
        }
    }
    return stream;
}

bool fileExists(const char* path) {
    struct stat buffer {};
    return stat(nativePath(path).c_str(), &buffer) == 0;
}

} // namespace

bool loadJsonFile(const char* path, nlohmann::json& j) {
    std::ifstream fin = openToLoad(path);
    if (!fin.is_open()) {
        Tessaly::put("loadJsonFile", std::string("load ") + path + " failed!");
        return false;
    }
    fin >> j;
    return true;
}

bool saveJsonFile(const char* path, const nlohmann::json& j) {
    // Made before the file is opened, because opening truncates it and dump may throw.
    const std::string text = j.dump(4, ' ', false);

    std::ofstream fout = openToSave(path);
    fout << text << '\n';
    // Closing flushes the buffer, so a full disk shows up in the test below and not after it.
    fout.close();
    if (fout.fail()) {
        const std::string message = std::string("save ") + path + " failed!";
        Tessaly::put("saveJsonFile", message);
        std::cout << message << std::endl;
        return false;
    }
    return true;
}

std::time_t fileLastWriteTime(const char* path) {
    return boost::filesystem::last_write_time(nativePath(path));
}

bool loadWithLastWriteTimeChecking(const char* path, FileLoadState* loadState, FileLoader loader,
                                   void* userData) {
    const auto log_line = [](const std::string& message) {
        Tessaly::put("loadWithLastWriteTimeChecking", message);
    };

    log_line(std::string("start load ") + path);
    if (!fileExists(path)) {
        log_line("warning: file is not exist");
        loadState->loaded = false;
        return false;
    }

    // Taken before the load: if the file is written in a later second while the loader runs, the
    // next call sees another time and loads again.
    const std::string last_write_time = formatLocalTime(fileLastWriteTime(path));
    if (loadState->loaded && loadState->filePath == path &&
        loadState->lastWriteTime == last_write_time) {
        log_line("file is alerady loaded");
        return true;
    }

    // Cleared first, so that a loader that throws cannot leave the old success standing.
    loadState->loaded = false;
    try {
        loadState->loaded = loader(path, userData);
    } catch (const std::exception& e) {
        log_line(e.what());
    }
    if (loadState->loaded) {
        loadState->filePath = path;
        loadState->lastWriteTime = last_write_time;
    }
    log_line(loadState->loaded ? "load success" : "load failed");
    return loadState->loaded;
}
