/*
 * Routes the global operator new and delete through malloc and free and keeps two atomic counters
 * on the way, which ReadHeapCounter copies out. The resident-memory figures come from the
 * operating system instead, so they also cover memory that never passed through operator new.
 */
#include "bench/play/HeapCounter.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<uint64_t> gAllocations{0};
std::atomic<int64_t> gLiveBytes{0};

void* Allocate(std::size_t size) {
    // malloc(0) may return null, which would be taken for a failure, so an empty request asks for
    // one byte.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // Counts the usable size, not the size asked for: Free can work out the same number from the
    // pointer alone.
    gLiveBytes.fetch_add(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void Free(void* p) noexcept {
    if (!p) return;
    // The size has to be read before free, after which p is no longer valid.
    gLiveBytes.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    Free(p);
}
void operator delete[](void* p) noexcept {
    Free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Free(p);
}

namespace play {

HeapCounter ReadHeapCounter() {
    return {gAllocations.load(std::memory_order_relaxed), gLiveBytes.load(std::memory_order_relaxed)};
}

int64_t ResidentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        // The first two fields are the total and the resident size, both in pages. An unreadable
        // file gives 0.
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<int64_t>(resident) * sysconf(_SC_PAGESIZE);
}

int64_t PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in units of 1024 bytes.
    return static_cast<int64_t>(usage.ru_maxrss) * 1024;
}

}  // namespace play
