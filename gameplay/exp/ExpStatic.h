#pragma once

#include <cstdint>
#include <memory>

#include "gameplay/exp/ExpTemp.h"

namespace Project {

// The experience facade: every coin paid on the board is also experience.
class ExpStatic {
public:
    ExpStatic() = delete;

    // While set (a tutorial step runs), every operation below does nothing.
    static inline bool IgnoreExp = false;

    static ExpTemp& Temp();
    static void ResetTemp();

    // Publishes ExpChangedREvent with the real change and whether the bar is full.
    static void IncreaseExp(int amount);
    static void SetMaxExp(int64_t exp);
    // Publishes ExpChangedREvent with Delta 0, not maxed.
    static void SetCurrentExp(int64_t value);

    static void ResetForTests();

private:
    static inline std::unique_ptr<ExpTemp> _temp;
};

}  // namespace Project
