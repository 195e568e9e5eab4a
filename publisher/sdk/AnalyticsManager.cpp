/*
 * Counts play time down frame by frame and sends the total of minutes each time the countdown runs
 * out. OnCreate loads the countdown from the preferences, TimerRoutine spends it, and StoreTimer
 * writes it back on pause and on quit. The minute total is stored separately, at each event.
 */
#include "publisher/sdk/AnalyticsManager.h"

#include "engine/io/Preferences.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "publisher/sdk/CorvaneSDK.h"

namespace Corvane_SDK {
namespace {

constexpr const char* kEventTimerKey = "SavedGameplayEventTimer";
constexpr const char* kPlayTimeKey = "SavedGameplayTime";

}  // namespace

float AnalyticsManager::SavedGameplayEventTimer() {
    return engine::Preferences::Default().GetFloat(kEventTimerKey, 0);
}
void AnalyticsManager::SetSavedGameplayEventTimer(float seconds) {
    engine::Preferences::Default().SetFloat(kEventTimerKey, seconds);
}
int AnalyticsManager::SavedGameplayTime() {
    return engine::Preferences::Default().GetInt(kPlayTimeKey, 0);
}
void AnalyticsManager::SetSavedGameplayTime(int minutes) {
    engine::Preferences::Default().SetInt(kPlayTimeKey, minutes);
}

void AnalyticsManager::OnCreate() {
    if (Instance && Instance.Get() != this) {
        GetWorld().Destroy(this);
        return;
    }
    Instance = this;
    // Loaded before the routine starts, since a countdown left at 0 would send an event at once.
    _eventTimer = SavedGameplayEventTimer();
    GetWorld().Get<engine::RoutineSystem>().Start(this, TimerRoutine());
}

engine::Routine AnalyticsManager::TimerRoutine() {
    while (IsActiveAndEnabled()) {
        if (_eventTimer > 0) {
            _eventTimer -= GetWorld().GetTime().Delta();
        } else {
            int minutes = SavedGameplayTime();
            // Sends the total before adding the new five minutes: with nothing saved it reports 0
            // at once, then 5 after a countdown of 5 * 60 = 300 seconds, then 10.
            CorvaneSDK::SendGameplayTimeEvent(minutes);
            SetSavedGameplayTime(minutes + GameplayTimeEventDurationInMinutes);
            _eventTimer = GameplayTimeEventDurationInMinutes * 60.0f;
        }
        co_await engine::Wait::NextFrame();
    }
}

void AnalyticsManager::StoreTimer() {
    SetSavedGameplayEventTimer(_eventTimer);
    // A phone may end a paused game without a quit, so the store goes to disc now.
    engine::Preferences::Default().Save();
}

void AnalyticsManager::OnPauseChanged(bool paused) {
    if (paused) StoreTimer();
}

void AnalyticsManager::OnQuit() {
    StoreTimer();
}

// Sends the given value as it is and leaves the saved total and the countdown alone.
void AnalyticsManager::GameplayTime(int duration) {
    CorvaneSDK::SendGameplayTimeEvent(duration);
}

void AnalyticsManager::Log(const std::string& log) {
    engine::Log::Info(log);
}

}  // namespace Corvane_SDK
