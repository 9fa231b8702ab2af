#pragma once

// What the tests need that differs between Windows and other systems.

#include <cstddef>
#include <cstdint>

extern const bool onWindows;

/// How a line of a text file ends.
extern const char* const lineEnd;

std::ptrdiff_t heapBlockSize(void* block);

/// The handle or descriptor that the next file to be opened would get.
std::intptr_t firstFreeHandle();

/// While it lives, no file of this process can grow beyond `room` bytes. It does nothing on
/// Windows, which has no such limit.
class FullDisk {
public:
    explicit FullDisk(std::size_t room);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};
