/*
 * Checks that a block given back to SmallBlocks serves the next Take from the same size class, and
 * that sizes at and beyond the ends of the class range work too.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/scene/SmallBlocks.h"

namespace {

TEST(SmallBlocksTest, AFreedBlockServesTheNextRequestOfItsClassOnly) {
    using engine::SmallBlocks;
    void* a = SmallBlocks::Take(40);
    std::memset(a, 0xab, 40);
    SmallBlocks::Give(a, 40);
    // Any size of the same class of 16 bytes gets it back; another class does not.
    void* other = SmallBlocks::Take(80);
    EXPECT_NE(other, a);
    // Sizes 33 to 48 share a class, so the block given back as 40 bytes can serve 48.
    void* same = SmallBlocks::Take(48);
    EXPECT_EQ(same, a);
    SmallBlocks::Give(same, 48);
    SmallBlocks::Give(other, 80);
}

TEST(SmallBlocksTest, BlocksAboveTheLargestClassAndOfSizeZeroWork) {
    using engine::SmallBlocks;
    std::vector<void*> taken;
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, SmallBlocks::kLargest, SmallBlocks::kLargest + 1,
                             std::size_t{4096}}) {
        void* p = SmallBlocks::Take(size);
        ASSERT_NE(p, nullptr) << size;
        std::memset(p, 0, size);
        SmallBlocks::Give(p, size);
    }
    // Giving back null has to be accepted.
    SmallBlocks::Give(nullptr, 16);
}

}  // namespace
