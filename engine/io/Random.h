#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace engine {

// A seedable random source that gives the same sequence for the same seed on
// every platform (the standard distributions are not portable, so ranges are
// mapped here). xoshiro256** seeded through splitmix64.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t Seed() const { return seed_; }

    std::uint64_t NextBits();
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int IntInRange(int minInclusive, int maxExclusive);
    // A whole number in [0, count); 0 when count is 0.
    std::size_t Index(std::size_t count);
    // A float in [0, 1).
    float Float01();
    // A float in [min, max], both ends included.
    float FloatInRange(float min, float max);
    // True with probability `chance` (clamped to [0, 1]).
    bool Chance(float chance);

    // One element chosen uniformly; the span must not be empty.
    template <class T>
    T& Choose(std::span<T> items) {
        return items[Index(items.size())];
    }

    // The process-wide source, seeded from --seed by the program.
    static Random& Default();

private:
    std::uint64_t Below(std::uint64_t bound);

    std::uint64_t seed_ = 0;
    std::uint64_t state_[4] = {};
};

}  // namespace engine
