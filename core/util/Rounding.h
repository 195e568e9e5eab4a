#pragma once

#include <cmath>
#include <limits>

namespace KivCore {

// Nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4,
// -2.5 gives -2). Values beyond the int range, infinities included, clamp to
// its ends; NaN gives 0.
inline int RoundToIntHalfEven(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kMax = static_cast<double>(std::numeric_limits<int>::max());
    constexpr double kMin = static_cast<double>(std::numeric_limits<int>::min());
    double floor = std::floor(value);
    double diff = value - floor;
    double rounded = floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0)) rounded = floor + 1;
    if (rounded >= kMax) return std::numeric_limits<int>::max();
    if (rounded <= kMin) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

}  // namespace KivCore
