/*
 * Formats local times, converts station paths and appends lines to files, with one branch for
 * Windows and one for other systems. Each branch has its own toLocalTime, nativePath and
 * appendLine, and formatLocalTime, after both, uses whichever toLocalTime was compiled. The
 * functions share no state: appendLine opens and closes the file on each call.
 */
#include "Platform.h"

#include <array>

#ifdef _WIN32

#include <windows.h>

namespace {

bool toLocalTime(std::time_t time, std::tm& info) {
    return localtime_s(&info, &time) == 0;
}

} // namespace

std::string nativePath(const std::string& path) {
    return path;
}

bool appendLine(const std::string& file, const std::string& text) {
    const std::string line = text + "\r\n";
    // LockFileEx needs a handle with read or write access, which append access alone does not
    // give.
    const HANDLE handle = CreateFileA(file.c_str(), GENERIC_READ | FILE_APPEND_DATA,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    // Appending is not one step on every file system, so the writers take turns. They lock a byte
    // far beyond the end, which keeps no reader from the text.
    OVERLAPPED turn{};
    turn.OffsetHigh = MAXLONG;
    LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &turn);
    DWORD written = 0;
    WriteFile(handle, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    UnlockFileEx(handle, 0, 1, 0, &turn);
    CloseHandle(handle);
    return written == line.size();
}

#else

#include <fcntl.h>
#include <unistd.h>

namespace {

bool toLocalTime(std::time_t time, std::tm& info) {
    return localtime_r(&time, &info) != nullptr;
}

} // namespace

std::string nativePath(const std::string& path) {
    std::string native;
    // The last input character, not the last one written, so only the first backslash of a run
    // writes a slash: a\\b becomes a/b.
    char previous = '\0';
    for (const char character : path) {
        if (character != '\\') {
            native += character;
        } else if (previous != '\\') {
            native += '/';
        }
        previous = character;
    }
    return native;
}

bool appendLine(const std::string& file, const std::string& text) {
    const std::string line = text + '\n';
    // O_APPEND finds the end and writes in one step, so the line has to go out in a single write
    // call.
    const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        return false;
    }
    const ssize_t written = write(descriptor, line.data(), line.size());
    close(descriptor);
    return written == static_cast<ssize_t>(line.size());
}

#endif

std::string formatLocalTime(std::time_t time) {
    std::tm info{};
    if (!toLocalTime(time, info)) {
        return {};
    }
    std::array<char, 80> buffer{};
    // strftime returns the length without the terminator, 19 for a four-digit year.
    return {buffer.data(), std::strftime(buffer.data(), buffer.size(), "%Y-%m-%d %H:%M:%S", &info)};
}
