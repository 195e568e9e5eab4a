/*
 * Passes level progress to the preferences and the analytics service, reads the remote switches,
 * and starts the review prompt. The three level methods follow one path: store the 1-based number,
 * then report the id built from the 0-based index together with that number. The review prompt
 * goes from TryRateUs, which consults a stored flag, to RateUs, which sets the flag and creates a
 * runner object. The custom-event, attribution and completed-level ad methods have empty bodies.
 */
#include "publisher/pub/PubEvents.h"

#include <limits>

#include "engine/io/Preferences.h"
#include "engine/scene/World.h"
#include "publisher/pub/KRemote.h"
#include "publisher/pub/RemoteKeys.h"
#include "publisher/sdk/AndroidRatemeRunner.h"
#include "publisher/sdk/CoreAnalyticsHelper.h"

namespace KivExtras::PubSystem {

using Corvane_SDK::CoreAnalyticsHelper;

// The key has "Level" in its name where this method does not, so a search for the method's name
// misses the key.
bool PubEvents::EnableInterAdOnNextButtonClicked() {
    return KRemote::GetRemoteBool(RemoteKeys::EnableInterAdOnNextLevelButtonClicked, false);
}

bool PubEvents::EnableInterAdOnLevelCompleted() {
    return KRemote::GetRemoteBool(RemoteKeys::EnableInterAdOnLevelCompleted, false);
}

int PubEvents::InterAdStartLevelNumber() {
    return KRemote::GetRemoteInt(RemoteKeys::InterAdStartLevelNumber, 0);
}

// Unlike the other boolean switches here, this one is on when no remote value exists.
bool PubEvents::EnableInterOnFailed() {
    return KRemote::GetRemoteBool(RemoteKeys::EnableInterOnFailed, true);
}

bool PubEvents::EnableTransactionEvents() {
    return KRemote::GetRemoteBool(RemoteKeys::EnableTransactionEvents, false);
}

// Index 0 is stored as 1. There is no Save here, so writing to disc is left to a later save.
void PubEvents::StoreCurrentLevel(int levelIndex) {
    engine::Preferences::Default().SetInt(CurrentLevelKey, levelIndex + 1);
}

void PubEvents::LevelStarted(int levelIndex) {
    StoreCurrentLevel(levelIndex);
    CoreAnalyticsHelper::OnLevelStart(GetUniqueLevelID(levelIndex), levelIndex + 1, 0, 0, 0);
}

void PubEvents::LevelCompleted(int levelIndex) {
    StoreCurrentLevel(levelIndex);
    CoreAnalyticsHelper::OnLevelSuccess(GetUniqueLevelID(levelIndex), levelIndex + 1, 0, 0, 0);
}

void PubEvents::LevelFailed(int levelIndex) {
    StoreCurrentLevel(levelIndex);
    CoreAnalyticsHelper::OnLevelFailed(GetUniqueLevelID(levelIndex), levelIndex + 1, 0, 0, 0);
}

std::string PubEvents::GetUniqueLevelID(int levelIndex) {
    return "Level" + std::to_string(levelIndex);
}

// A missing key reads as 0 and counts as not yet asked.
bool PubEvents::TryRateUs() {
    if (engine::Preferences::Default().GetInt(RateUsKey, 0) > 0) return false;
    RateUs();
    return true;
}

// Does not look at the flag itself, so a direct call starts the prompt again even after an earlier
// one.
void PubEvents::RateUs() {
    auto& prefs = engine::Preferences::Default();
    prefs.SetInt(RateUsKey, 1);
    // The prompt is offered once per installation: a crash before the next
    // regular save must not bring it back.
    prefs.Save();
    engine::World* world = engine::World::Current();
    if (!world) return;
    // The runner does the rest from its first frame and destroys this new object when it is done.
    world->CreateObject(RateMeRunnerObjectName)->AddComponent<Corvane_SDK::AndroidRatemeRunner>();
}

void PubEvents::PubEvent(const std::string&) {}

void PubEvents::PubEvent(const std::string&, const PubParams&) {}

void PubEvents::TransactionEvent(StockTypes, const KivCore::Decimal& amount,
                                 const KivCore::Decimal& finalAmount, const std::string&, bool) {
    if (!EnableTransactionEvents()) return;
    const KivCore::Decimal limit(std::numeric_limits<int64_t>::max());
    if (amount >= limit || finalAmount >= limit) return;
    // No transaction event reaches a service in this build.
}

void PubEvents::TransactionEvent(StockTypes, int64_t, int64_t, const std::string&) {
    if (!EnableTransactionEvents()) return;
}

void PubEvents::CheckLevelCompletedInterAd(int) {}

void PubEvents::AttributionLevelEvent() {}

}  // namespace KivExtras::PubSystem
