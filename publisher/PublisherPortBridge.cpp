/*
 * Forwards the port's calls to three publisher facades and adds no logic of its own. Ads go to
 * CorvaneSDK; level progress, rating and keyed events go to PubEvents; tutorial, advantage,
 * upgrade and unlock events go to CoreAnalyticsHelper. Calls made through the port reach these
 * facades once Install has put a bridge in place.
 */
#include "publisher/PublisherPortBridge.h"

#include <memory>

#include "publisher/pub/PubEvents.h"
#include "publisher/sdk/CoreAnalyticsHelper.h"
#include "publisher/sdk/CorvaneSDK.h"

namespace KivExtras::PubSystem {

using Corvane_SDK::CoreAnalyticsHelper;
using Corvane_SDK::CorvaneSDK;

// The callback is handed over by move and not called here, so when it runs and with which value is
// up to the SDK facade.
void PublisherPortBridge::ShowRewarded(const std::string& placementName, std::function<void(bool)> callback) {
    CorvaneSDK::ShowRewarded(placementName, std::move(callback));
}

void PublisherPortBridge::ShowInterstitial(const std::string& placementName) {
    CorvaneSDK::ShowInterstitial(placementName);
}

// The count passes through unchanged; callers must already supply it in the form PubEvents
// expects.
void PublisherPortBridge::LevelStarted(int completedStageCount) {
    PubEvents::LevelStarted(completedStageCount);
}

void PublisherPortBridge::LevelCompleted(int completedStageCount) {
    PubEvents::LevelCompleted(completedStageCount);
}

// The facade's answer goes back as it is, so its meaning is set there.
bool PublisherPortBridge::TryRateUs() {
    return PubEvents::TryRateUs();
}

void PublisherPortBridge::PubEvent(const std::string& key, const KivCore::PubParams& params) {
    PubEvents::PubEvent(key, params);
}

void PublisherPortBridge::TutorialStart(int stepIndex, const std::string& stepId) {
    CoreAnalyticsHelper::TutorialStart(stepIndex, stepId);
}

void PublisherPortBridge::TutorialEnd(int stepIndex, const std::string& stepId) {
    CoreAnalyticsHelper::TutorialEnd(stepIndex, stepId);
}

// The flags and the four trailing integers sit next to others of the same type, so a swapped pair
// would still compile. Keep the order equal to the facade's here, in Upgrade and in Unlock.
void PublisherPortBridge::OnAdvantageGranted(const std::string& advantageType, int advantageAmount,
                                             bool isRvUsed, bool isIapUsed, int levelUniqueId, int levelIndex,
                                             int taskIndex, int dayNumber) {
    CoreAnalyticsHelper::OnAdvantageGranted(advantageType, advantageAmount, isRvUsed, isIapUsed,
                                            levelUniqueId, levelIndex, taskIndex, dayNumber);
}

void PublisherPortBridge::Upgrade(const std::string& upgradeId, bool isRvUsed, bool isIapUsed,
                                  int levelUniqueId, int levelIndex, int taskIndex, int dayNumber) {
    CoreAnalyticsHelper::Upgrade(upgradeId, isRvUsed, isIapUsed, levelUniqueId, levelIndex, taskIndex,
                                 dayNumber);
}

void PublisherPortBridge::Unlock(const std::string& unlockId, bool isRvUsed, bool isIapUsed,
                                 int levelUniqueId, int levelIndex, int taskIndex, int dayNumber) {
    CoreAnalyticsHelper::Unlock(unlockId, isRvUsed, isIapUsed, levelUniqueId, levelIndex, taskIndex,
                                dayNumber);
}

// The bridge has no data members, so a repeated call just hands over an equivalent one. The port
// receives it as a shared pointer.
void PublisherPortBridge::Install() {
    KivCore::PublisherPort::Install(std::make_shared<PublisherPortBridge>());
}

}  // namespace KivExtras::PubSystem
