#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ports/PubParams.h"

namespace KivCore {

// What the game's lower layers ask of the publisher layer (ads, analytics,
// level reports). The publisher sits above gameplay, so gameplay and the
// services cannot call its facades directly; they call this port, and the
// publisher installs its implementation at start-up. Until then (and in tests
// that install nothing) every call answers as the publisher does with no
// outside service: a rewarded ad reports false, events go nowhere.
class IPublisherPort {
public:
    virtual ~IPublisherPort() = default;

    // Ads facade: the callback gets true on reward, false when no ad is ready
    // or the ad closes early. It may run later, on the main thread.
    virtual void ShowRewarded(const std::string& /*placementName*/, std::function<void(bool)> callback) {
        if (callback) callback(false);
    }
    virtual void ShowInterstitial(const std::string& /*placementName*/) {}

    // Publisher events.
    virtual void LevelStarted(int /*completedStageCount*/) {}
    virtual void LevelCompleted(int /*completedStageCount*/) {}
    // True when the store-review prompt was opened now (the stage flow then
    // pauses a second); with no service no prompt opens.
    virtual bool TryRateUs() { return false; }
    // A named publisher event with its parameter bag (empty for an event
    // that has none).
    virtual void PubEvent(const std::string& /*key*/, const PubParams& /*params*/) {}

    // Core analytics events.
    virtual void TutorialStart(int /*stepIndex*/, const std::string& /*stepId*/) {}
    virtual void TutorialEnd(int /*stepIndex*/, const std::string& /*stepId*/) {}
    virtual void OnAdvantageGranted(const std::string& /*advantageType*/, int /*advantageAmount*/,
                                    bool /*isRvUsed*/, bool /*isIapUsed*/, int /*levelUniqueId*/,
                                    int /*levelIndex*/, int /*taskIndex*/, int /*dayNumber*/) {}
    virtual void Upgrade(const std::string& /*upgradeId*/, bool /*isRvUsed*/, bool /*isIapUsed*/,
                         int /*levelUniqueId*/, int /*levelIndex*/, int /*taskIndex*/, int /*dayNumber*/) {}
    virtual void Unlock(const std::string& /*unlockId*/, bool /*isRvUsed*/, bool /*isIapUsed*/,
                        int /*levelUniqueId*/, int /*levelIndex*/, int /*taskIndex*/, int /*dayNumber*/) {}
};

class PublisherPort {
public:
    // The installed implementation, or the no-service default.
    static IPublisherPort& Get();
    // Installs (or, with null, removes) the publisher's implementation.
    static void Install(std::shared_ptr<IPublisherPort> port);
};

}  // namespace KivCore
