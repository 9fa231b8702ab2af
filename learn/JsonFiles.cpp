#include "JsonFiles.h"

#include "Charset.h"
#include "Platform.h"

#include <orvalis/Tessaly.h>

#include <boost/filesystem/operations.hpp>

#include <fstream>
#include <iostream>
#include <sys/stat.h>

namespace {

/// A Chinese Windows reads narrow paths as gb2312, whereas the host may pass UTF-8.
template <class Stream>
Stream openWithRetry(const char* path) {
    Stream stream(nativePath(path));
    if (!stream.is_open()) {
        stream.open(nativePath(utf8ToGb2312(path)));
    }
    return stream;
}

bool fileExists(const char* path) {
    struct stat buffer {};
    return stat(nativePath(path).c_str(), &buffer) == 0;
}

} // namespace

bool loadJsonFile(const char* path, nlohmann::json& j) {
    auto fin = openWithRetry<std::ifstream>(path);
    if (!fin.is_open()) {
        Tessaly::put("loadJsonFile", std::string("load ") + path + " failed!");
        return false;
    }
    fin >> j;
    return true;
}

bool saveJsonFile(const char* path, const nlohmann::json& j) {
    const std::string text = j.dump(4, ' ', false);

    auto fout = openWithRetry<std::ofstream>(path);
    fout << text << '\n';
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

    const std::string last_write_time = formatLocalTime(fileLastWriteTime(path));
    if (loadState->loaded && loadState->filePath == path &&
        loadState->lastWriteTime == last_write_time) {
        log_line("file is alerady loaded");
        return true;
    }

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
