/*
 * Runs the start-up chain: mediation first, then the consent step or, without one, progression
 * directly. Both ways end in InitializeAnalyticsAndRevenue.
 */
#include "publisher/sdk/CorvaneInitializer.h"

#include <stdexcept>

#include "engine/app/ProcessState.h"
#include "engine/log/Log.h"
#include "outside/OutsideServices.h"
#include "publisher/sdk/CorvaneAnalytics.h"
#include "publisher/sdk/GameSettings.h"
#include "publisher/sdk/MediationHelper.h"
#include "publisher/sdk/ProgressionAnalyticsInitializer.h"

namespace Corvane_SDK {

void CorvaneInitializer::OnCreate() {
    if (IsInitialized)
        throw std::logic_error("[CorvaneInitializer] Already initialized! Duplicate instance detected.");
    // Set before the chain starts, so a second initializer throws even while the first is still
    // waiting for a callback.
    IsInitialized = true;
    // The callback captures this reference and not the component itself, and tests it only when
    // mediation answers.
    engine::Ref<ProgressionAnalyticsInitializer> next = _progressionAnalyticsInitializer;
    MediationHelper::Initialize([next] {
        if (next) {
            next->Initialize(InitializeAnalyticsAndRevenue);
            return;
        }
        // Without the consent step the loading screen would wait for ever.
        engine::Log::Warning(
            "[CorvaneInitializer] No progression analytics initializer; starting it directly.");
        outside::OutsideServices::Progression().Start();
        InitializeAnalyticsAndRevenue();
    });
}

void CorvaneInitializer::InitializeAnalyticsAndRevenue() {
    GameSettings::IsAttCompleted = true;
    CorvaneAnalytics::Initialize();
    // Tells that the services have been asked to start, not that the core dependency check has
    // answered.
    GameSettings::IsHelpersInitialized = true;
}

}  // namespace Corvane_SDK

ENGINE_PROCESS_STATE(4, "CorvaneInitializer", [] { Corvane_SDK::CorvaneInitializer::IsInitialized = false; })
