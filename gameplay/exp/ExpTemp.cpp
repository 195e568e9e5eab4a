#include "gameplay/exp/ExpTemp.h"

namespace Project {

void ExpTemp::IncreaseExp(int64_t amount, bool& isMaxed) {
    isMaxed = false;
    int64_t current = CurrentExpRP.Value();
    int64_t max = MaxExpRP.Value();
    if (current >= max) {
        isMaxed = true;
        return;
    }
    // Compared as a difference, so a huge amount cannot overflow the sum.
    if (amount < max - current) {
        CurrentExpRP.SetValue(current + amount);
    } else {
        CurrentExpRP.SetValue(max);
        isMaxed = true;
    }
}

}  // namespace Project
