#pragma once

#include <cstddef>

/// Follows what this thread takes from operator new for as long as it lives.
class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    /// The most bytes that were held at one time.
    std::ptrdiff_t peak() const { return most; }

    void count(std::ptrdiff_t bytes);

private:
    std::ptrdiff_t held = 0;
    std::ptrdiff_t most = 0;
};

/// While it lives, operator new has nothing for this thread.
class NoMemory {
public:
    NoMemory();
    ~NoMemory();
    NoMemory(const NoMemory&) = delete;
    NoMemory& operator=(const NoMemory&) = delete;
};
