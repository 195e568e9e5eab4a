#pragma once

#include <cstdint>

namespace play {

// Counts of the program's heap use through operator new and delete. Linking a
// call to ReadHeapCounter() into a program replaces its global operator new
// with a counting one (the benchmarks do; the play driver does not).
struct HeapCounter {
    uint64_t allocations = 0;  // operator new calls so far
    int64_t liveBytes = 0;     // bytes allocated and not yet freed
};

HeapCounter ReadHeapCounter();

// Resident memory of the process now and at its peak, in bytes.
int64_t ResidentBytes();
int64_t PeakResidentBytes();

}  // namespace play
