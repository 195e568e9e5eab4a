#pragma once

#include <cstddef>

namespace engine {

// Blocks of memory for the small objects a game makes and frees many times a
// second (tween targets, routine frames): a freed block waits on a list of
// its size class for the next request of that class instead of going back to
// the heap, so steady play allocates nothing. Blocks larger than the largest
// class come from the heap. Main thread only.
class SmallBlocks {
public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kLargest = 512;

    static void* Take(std::size_t size);
    // `size` is the size the block was taken with.
    static void Give(void* block, std::size_t size) noexcept;
};

}  // namespace engine
