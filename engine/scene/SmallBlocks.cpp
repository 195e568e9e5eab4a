/*
 * Serves small allocations from one free list per size class, threaded through the freed blocks
 * themselves, and falls back to the global heap for an empty list or a large size.
 */
#include "engine/scene/SmallBlocks.h"

#include <new>

namespace engine {
namespace {

struct FreeBlock {
    FreeBlock* next;
};

constexpr std::size_t kClasses = SmallBlocks::kLargest / SmallBlocks::kGrain;

// Sizes 1 to 16 give class 0, 17 gives 1 and 512 gives 31, the last class; 0 shares class 0.
std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / SmallBlocks::kGrain;
}

// Never freed, so that what a world releases while the program exits can
// still be handed back.
FreeBlock** Lists() {
    static FreeBlock** lists = new FreeBlock* [kClasses] {};
    return lists;
}

}  // namespace

void* SmallBlocks::Take(std::size_t size) {
    std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    FreeBlock*& head = Lists()[c];
    if (FreeBlock* block = head) {
        head = block->next;
        return block;
    }
    // Rounded up to the whole class, so that the block fits any later request of it: 20 bytes take
    // 32.
    return ::operator new((c + 1) * kGrain);
}

void SmallBlocks::Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    std::size_t c = ClassOf(size);
    if (c >= kClasses) {
        ::operator delete(block);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    FreeBlock*& head = Lists()[c];
    free->next = head;
    head = free;
}

}  // namespace engine
