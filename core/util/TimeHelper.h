#pragma once

#include <string>

namespace KivCore {

class TimeStatic {
public:
    static constexpr float CounterDuration = 0.5f;
};

// Timer texts. Hours appear only from two hours up, so waits of one to two
// hours read as minutes past 59 (3600 s is 60:00).
class TimeHelper {
public:
    static std::string Str;

    static std::string ConvertToTimer(int targetSeconds);
    // Whole seconds left of a wait that began at `startTime` on the scaled game
    // clock; never negative.
    static int GetRemainingDuration(int targetDuration, int startTime);
};

}  // namespace KivCore
