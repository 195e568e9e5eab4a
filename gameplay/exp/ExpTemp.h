#pragma once

#include <cstdint>

#include "gameplay/exp/ReactiveValue.h"

namespace Project {

// The experience of the stage in play and the amount that completes it.
class ExpTemp {
public:
    ReactiveValue<int64_t> CurrentExpRP{0};
    ReactiveValue<int64_t> MaxExpRP{0};

    // Adds up to the maximum; isMaxed tells whether the bar is (or was) full.
    void IncreaseExp(int64_t amount, bool& isMaxed);
    void SetMax(int64_t exp) { MaxExpRP.SetValue(exp); }
};

}  // namespace Project
