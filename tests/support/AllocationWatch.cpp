/*
 * Replaces the global operator new and delete, so that a test can measure the heap use of its own
 * thread or cut it off. A living AllocationWatch is found through a thread-local pointer and told
 * the size of each block taken or released. Both guards reset their state to the default when they
 * end, so one must not be nested in another of its kind.
 */
#include "AllocationWatch.h"

#include "Machine.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local AllocationWatch* watch = nullptr;
thread_local bool exhausted = false;

} // namespace

AllocationWatch::AllocationWatch() {
    watch = this;
}

AllocationWatch::~AllocationWatch() {
    watch = nullptr;
}

void AllocationWatch::count(std::ptrdiff_t bytes) {
    held += bytes;
    most = std::max(most, held);
}

NoMemory::NoMemory() {
    exhausted = true;
}

NoMemory::~NoMemory() {
    exhausted = false;
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    // malloc(0) may return null, which would look like a failure.
    void* const block = exhausted ? nullptr : std::malloc(std::max<std::size_t>(size, 1));
    if (watch != nullptr && block != nullptr) {
        watch->count(heapBlockSize(block));
    }
    return block;
}

void* operator new(std::size_t size) {
    void* const block = operator new(size, std::nothrow);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

void operator delete(void* block) noexcept {
    if (watch != nullptr && block != nullptr) {
        // The size has to be read before free() gives the block back.
        watch->count(-heapBlockSize(block));
    }
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    operator delete(block);
}
