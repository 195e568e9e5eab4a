#pragma once

#include <string>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Corvane_SDK {

// Reports play time: a gameplay-time event every five minutes of scaled
// play, the countdown carried across runs in the preferences.
class AnalyticsManager : public engine::Component {
public:
    static constexpr int GameplayTimeEventDurationInMinutes = 5;
    static inline engine::Ref<AnalyticsManager> Instance;

    // Preferences "SavedGameplayEventTimer" and "SavedGameplayTime" (minutes already reported).
    static float SavedGameplayEventTimer();
    static void SetSavedGameplayEventTimer(float seconds);
    static int SavedGameplayTime();
    static void SetSavedGameplayTime(int minutes);

    void GameplayTime(int duration);
    void Log(const std::string& log);

    float EventTimer() const { return _eventTimer; }

    void OnCreate() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override;

private:
    engine::Routine TimerRoutine();
    void StoreTimer();
    float _eventTimer = 0;
};

}  // namespace Corvane_SDK
