/*
 * Gives tests the size of a heap block, the next free handle and a limit on file size, through the
 * calls of the platform it is built for.
 */
#include "Machine.h"

#include <malloc.h>

#ifdef _WIN32

#include <windows.h>

const bool onWindows = true;
const char* const lineEnd = "\r\n";

std::ptrdiff_t heapBlockSize(void* block) {
    return static_cast<std::ptrdiff_t>(_msize(block));
}

std::intptr_t firstFreeHandle() {
    const HANDLE handle = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    CloseHandle(handle);
    return reinterpret_cast<std::intptr_t>(handle);
}

FullDisk::FullDisk(std::size_t /*room*/) {}

FullDisk::~FullDisk() = default;

#else

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

const bool onWindows = false;
const char* const lineEnd = "\n";

std::ptrdiff_t heapBlockSize(void* block) {
    return static_cast<std::ptrdiff_t>(malloc_usable_size(block));
}

std::intptr_t firstFreeHandle() {
    // dup() returns the lowest free descriptor, and closing it leaves that number to the next
    // file.
    const int descriptor = dup(STDERR_FILENO);
    close(descriptor);
    return descriptor;
}

namespace {

void limitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // setrlimit() fails if the soft limit exceeds the hard one, so RLIM_INFINITY ends up as the
    // hard limit.
    limit.rlim_cur = bytes < limit.rlim_max ? bytes : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

FullDisk::FullDisk(std::size_t room) {
    // By default SIGXFSZ ends the process; when it is ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(room);
}

FullDisk::~FullDisk() {
    limitFileSize(RLIM_INFINITY);
    std::signal(SIGXFSZ, SIG_DFL);
}

#endif
