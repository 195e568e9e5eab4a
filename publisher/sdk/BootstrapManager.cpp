#include "publisher/sdk/BootstrapManager.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSlider.h"
#include "publisher/sdk/GameSettings.h"
#include "publisher/sdk/RemoteConfigHelper.h"

namespace Corvane_SDK {
namespace {

constexpr double kPollSeconds = 0.05;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

void BootstrapManager::OnFirstFrame() {
    GetWorld().Get<engine::RoutineSystem>().Start(this, BootRoutine());
}

void BootstrapManager::Append(const std::string& line) {
    if (texts) texts->SetText(texts->Text() + line);
}

void BootstrapManager::SetSlider(float value) {
    if (loadingSlider) loadingSlider->SetValue(value);
}

float BootstrapManager::SliderValue() const {
    return loadingSlider ? loadingSlider->Value() : 0.0f;
}

engine::Routine BootstrapManager::BootRoutine() {
    engine::Log::Info("Bootstrap started.");
    SetSlider(0);
    load_ = GetWorld().LoadSceneAsync(nextScene);
    if (!load_) {
        // The world has already named the unknown scene; staying here beats a blank screen.
        engine::Log::Error("Bootstrap stopped: the next scene '" + nextScene + "' cannot be loaded.");
        co_return;
    }
    load_->AllowActivation(false);
    if (texts) texts->SetText("Loading scene...\n");

    while (load_->Progress() < 0.9f) {
        co_await FillSliderTo(0.5f * Clamp01(load_->Progress() / 0.9f), 0);
        co_await engine::Wait::NextFrame();
    }
    Append("Scene loaded.\n");
    Append("Waiting for ATT consent...\n");
    co_await FillSliderTo(0.55f, 0.1f);

    // Every wait runs on real time and each service wait is bounded: a game
    // clock stopped at 0 or a service that never answers must not keep the
    // player on the loading screen.
    co_await WaitForService(GameSettings::IsAttCompleted, "ATT consent");
    if (!serviceTimedOut_) {
        co_await FillSliderTo(0.7f, 0.05f);
        Append("ATT consent completed.\n");
        Append("Waiting for helpers (Facebook, Firebase, GA)...\n");
        co_await WaitForService(GameSettings::IsHelpersInitialized, "Helpers");
    }
    if (!serviceTimedOut_) {
        co_await FillSliderTo(0.8f, 0.05f);
        Append("Helpers initialized.\n");

        remoteReady = false;
        timeout = 3;
        waited = 0;
        Append("Fetching Firebase Remote Config...\n");
        while (true) {
            // The timeout is tested first: values that land in the last interval
            // count as late, though the game then uses them all the same.
            if (!(waited < timeout)) break;
            if (RemoteConfigHelper::IsRemoteConfigDataFetched()) {
                remoteReady = true;
                break;
            }
            // A fetch that has already failed brings nothing more: no reason
            // to hold the player for the rest of the timeout.
            if (RemoteConfigHelper::IsRemoteConfigFetchFailed()) break;
            waited += static_cast<float>(kPollSeconds);
            co_await engine::Wait::UnscaledSeconds(kPollSeconds);
        }
    }
    if (remoteReady) {
        Append("Firebase fetch completed.\n");
    } else {
        Append("Firebase fetch failed. Using default values.\n");
        engine::Log::Warning("RemoteConfig fetch failed within 3 seconds. Proceeding with defaults.");
    }
    co_await FillSliderTo(1.0f, 0.1f);

    co_await engine::Wait::UnscaledSeconds(1.5);
    load_->AllowActivation(true);
}

engine::Routine BootstrapManager::WaitForService(const bool& done, const char* step) {
    double waitedFor = 0;
    while (!done) {
        if (waitedFor >= kServiceWaitSeconds) {
            engine::Log::Warning(std::string("Bootstrap: ") + step + " did not finish within " +
                                 std::to_string(static_cast<int>(kServiceWaitSeconds)) +
                                 " seconds. Going on without it.");
            Append(std::string(step) + " timed out.\n");
            serviceTimedOut_ = true;
            co_return;
        }
        waitedFor += kPollSeconds;
        co_await engine::Wait::UnscaledSeconds(kPollSeconds);
    }
}

engine::Routine BootstrapManager::FillSliderTo(float targetValue, float duration) {
    float start = SliderValue();
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += GetWorld().GetTime().UnscaledDelta();
        SetSlider(start + (targetValue - start) * Clamp01(elapsed / duration));
        if (loadingText) {
            // lrint rounds halves to even under the default rounding mode.
            long percent = std::lrint(SliderValue() * 100.0f);
            loadingText->SetText(std::to_string(percent) + "%");
        }
        co_await engine::Wait::NextFrame();
    }
    SetSlider(targetValue);
}

}  // namespace Corvane_SDK
