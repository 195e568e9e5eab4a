/*
 * Keeps one 256-bit state: seeding expands a 64-bit number into it, and a NextBits call returns
 * one value and steps the state. The range functions draw from there, whole numbers through Below
 * and fractions by scaling, so a changed order or count of calls shifts the results that follow.
 */
#include "engine/io/Random.h"

#include <bit>

namespace engine {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    for (auto& s : state_) s = SplitMix(x);
}

std::uint64_t Random::NextBits() {
    std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}

// Unbiased: draws that fall in the short last stretch are thrown back.
std::uint64_t Random::Below(std::uint64_t bound) {
    if (bound == 0) return 0;
    // For a bound of 6 this is 4: draws 0 to 3 are thrown back, and the rest fall evenly on the
    // six remainders.
    std::uint64_t limit = -bound % bound;  // 2^64 mod bound
    for (;;) {
        std::uint64_t bits = NextBits();
        if (bits >= limit) return bits % bound;
    }
}

int Random::IntInRange(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Subtracted in 64 bits, since the full int range spans more than an int holds.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

std::size_t Random::Index(std::size_t count) {
    return static_cast<std::size_t>(Below(count));
}

float Random::Float01() {
    // The top 24 bits fit a float exactly, so rounding never reaches 1.
    return static_cast<float>(NextBits() >> 40) * 0x1.0p-24f;
}

float Random::FloatInRange(float min, float max) {
    // 2^24 + 1 evenly spaced steps so that both ends can come up.
    float t = static_cast<float>(Below((1ull << 24) + 1)) * 0x1.0p-24f;
    return min + (max - min) * t;
}

bool Random::Chance(float chance) {
    // Written as a negation so that NaN also gives false.
    if (!(chance > 0)) return false;
    if (chance >= 1) return true;
    return Float01() < chance;
}

Random& Random::Default() {
    static Random random(0);
    return random;
}

}  // namespace engine
