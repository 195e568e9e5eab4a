#pragma once

#include "core/ports/PublisherPort.h"

namespace KivExtras::PubSystem {

// The publisher's answer to the lower layers' port: each call goes to the
// facade the game would call directly if it could see the publisher layer.
class PublisherPortBridge : public KivCore::IPublisherPort {
public:
    void ShowRewarded(const std::string& placementName, std::function<void(bool)> callback) override;
    void ShowInterstitial(const std::string& placementName) override;
    void LevelStarted(int completedStageCount) override;
    void LevelCompleted(int completedStageCount) override;
    bool TryRateUs() override;
    void PubEvent(const std::string& key, const KivCore::PubParams& params) override;
    void TutorialStart(int stepIndex, const std::string& stepId) override;
    void TutorialEnd(int stepIndex, const std::string& stepId) override;
    void OnAdvantageGranted(const std::string& advantageType, int advantageAmount, bool isRvUsed,
                            bool isIapUsed, int levelUniqueId, int levelIndex, int taskIndex,
                            int dayNumber) override;
    void Upgrade(const std::string& upgradeId, bool isRvUsed, bool isIapUsed, int levelUniqueId,
                 int levelIndex, int taskIndex, int dayNumber) override;
    void Unlock(const std::string& unlockId, bool isRvUsed, bool isIapUsed, int levelUniqueId, int levelIndex,
                int taskIndex, int dayNumber) override;

    // Installs a bridge as the process's publisher port.
    static void Install();
};

}  // namespace KivExtras::PubSystem
