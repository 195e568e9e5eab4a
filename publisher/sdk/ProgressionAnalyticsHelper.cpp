/*
 * Sends level starts, completions and failures to the progression service under one shared level
 * name format, and gameplay time as a design event with the duration in its name. Nothing is kept
 * here between calls.
 */
#include "publisher/sdk/ProgressionAnalyticsHelper.h"

#include <cstdio>
#include <cstdlib>

#include "outside/OutsideServices.h"

namespace Corvane_SDK {

void ProgressionAnalyticsHelper::Initialize() {
    outside::OutsideServices::Progression().SubscribeToAdImpressions();
}

// Pads to at least three digits and puts the sign before them: 7 gives Level_007, -7 gives
// Level_-007, 1234 gives Level_1234. Widening to long long first keeps the absolute value of the
// lowest int in range.
std::string ProgressionAnalyticsHelper::LevelName(int level) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03lld", std::llabs(static_cast<long long>(level)));
    return std::string("Level_") + (level < 0 ? "-" : "") + digits;
}

void ProgressionAnalyticsHelper::LevelStart(int level) {
    outside::OutsideServices::Progression().ProgressionEvent(outside::ProgressionStatus::Start,
                                                             LevelName(level));
}

void ProgressionAnalyticsHelper::LevelComplete(int level) {
    outside::OutsideServices::Progression().ProgressionEvent(outside::ProgressionStatus::Complete,
                                                             LevelName(level));
}

void ProgressionAnalyticsHelper::LevelFail(int level) {
    outside::OutsideServices::Progression().ProgressionEvent(outside::ProgressionStatus::Fail,
                                                             LevelName(level));
}

void ProgressionAnalyticsHelper::GameplayTime(int duration) {
    auto& progression = outside::OutsideServices::Progression();
    if (!progression.StartRequested()) return;
    progression.DesignEvent("gameplay_time_" + std::to_string(duration));
}

}  // namespace Corvane_SDK
