/*
 * Turns second counts into timer text and works out how much of a wait is left on the current
 * world's clock. The remaining time is a whole, non-negative int, so it can go straight into the
 * timer text.
 */
#include "core/util/TimeHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/World.h"

namespace KivCore {

std::string TimeHelper::Str;

std::string TimeHelper::ConvertToTimer(int targetSeconds) {
    Str.clear();
    // A negative count would print as "00:0-5"; a wait that is over reads 00:00.
    targetSeconds = std::max(targetSeconds, 0);
    // Minutes start as the full count and lose the hours only from 7200 up: 3725 s prints 62:05,
    // 7325 s prints 02:02:05.
    int minutes = targetSeconds / 60;
    if (targetSeconds >= 7200) {
        if (targetSeconds < 36000) Str += '0';
        Str += std::to_string(targetSeconds / 3600);
        Str += ':';
        minutes -= (targetSeconds / 3600) * 60;
    }
    if (minutes <= 9) Str += '0';
    Str += std::to_string(minutes);
    Str += ':';
    if (targetSeconds % 60 <= 9) Str += '0';
    Str += std::to_string(targetSeconds % 60);
    return Str;
}

int TimeHelper::GetRemainingDuration(int targetDuration, int startTime) {
    // With no current world the clock counts as 0, so the whole of targetDuration plus startTime
    // is left. Otherwise the clock is cut to whole seconds: duration 30, start 5 and clock 10.9
    // leave 25.
    double now = 0;
    if (engine::World* world = engine::World::Current()) now = world->GetTime().Now();
    // Computed wide so that extreme arguments cannot overflow.
    long long elapsedClock = static_cast<long long>(std::trunc(std::min(now, 1e15)));
    long long left = static_cast<long long>(targetDuration) + startTime - elapsedClock;
    left = std::clamp<long long>(left, 0, std::numeric_limits<int>::max());
    return static_cast<int>(left);
}

}  // namespace KivCore
