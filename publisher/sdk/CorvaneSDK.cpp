/*
 * Passes the game's calls on to four static helpers and keeps no state of its own. Ad calls go to
 * MediationHelper, which holds the timing, the pending rewarded receiver and the game-time holds.
 * Level and play-time events go to two analytics helpers, the progression one first, and each
 * remote-value getter hands its key to the matching RemoteConfigHelper getter. Nothing is checked
 * or cached here, so a condition on a call, such as the interstitial wait, belongs in the helper
 * behind it.
 */
#include "publisher/sdk/CorvaneSDK.h"

#include "publisher/sdk/CoreAnalyticsHelper.h"
#include "publisher/sdk/MediationHelper.h"
#include "publisher/sdk/ProgressionAnalyticsHelper.h"
#include "publisher/sdk/RemoteConfigHelper.h"

namespace Corvane_SDK {

void CorvaneSDK::ShowInterstitial(const std::string& placementName) {
    MediationHelper::ShowInterstitial(placementName);
}

// The receiver is moved along, so MediationHelper ends up owning it. Whatever it captured has to
// stay valid until the answer, which can come long after this returns.
void CorvaneSDK::ShowRewarded(const std::string& placementName, std::function<void(bool)> rewardedCallback) {
    MediationHelper::ShowRewarded(placementName, std::move(rewardedCallback));
}

void CorvaneSDK::ShowBanner() {
    MediationHelper::ShowBanner();
}

void CorvaneSDK::HideBanner() {
    MediationHelper::HideBanner();
}

// The progression helper gets the level index alone; the level id, attempt, currency and energy go
// only to the core analytics. The complete and fail events split their arguments the same way.
void CorvaneSDK::SendLevelStartEvent(const std::string& level_unique_id, int level_index, int attempt_id,
                                     float current_currency, int current_energy) {
    ProgressionAnalyticsHelper::LevelStart(level_index);
    CoreAnalyticsHelper::OnLevelStart(level_unique_id, level_index, attempt_id, current_currency,
                                      current_energy);
}

void CorvaneSDK::SendLevelCompleteEvent(const std::string& level_unique_id, int level_index, int attempt_id,
                                        float current_currency, int current_energy) {
    ProgressionAnalyticsHelper::LevelComplete(level_index);
    CoreAnalyticsHelper::OnLevelSuccess(level_unique_id, level_index, attempt_id, current_currency,
                                        current_energy);
}

void CorvaneSDK::SendLevelFailEvent(const std::string& level_unique_id, int level_index, int attempt_id,
                                    float current_currency, int current_energy) {
    ProgressionAnalyticsHelper::LevelFail(level_index);
    CoreAnalyticsHelper::OnLevelFailed(level_unique_id, level_index, attempt_id, current_currency,
                                       current_energy);
}

void CorvaneSDK::SendGameplayTimeEvent(int duration) {
    ProgressionAnalyticsHelper::GameplayTime(duration);
    CoreAnalyticsHelper::GameplayTime(duration);
}

std::optional<outside::RemoteConfigValue> CorvaneSDK::GetRemoteConfigDataAsObject(const std::string& dataID) {
    return RemoteConfigHelper::GetDataAsObject(dataID);
}
std::string CorvaneSDK::GetRemoteConfigDataAsString(const std::string& dataID) {
    return RemoteConfigHelper::GetDataAsString(dataID);
}
int64_t CorvaneSDK::GetRemoteConfigDataAsLong(const std::string& dataID) {
    return RemoteConfigHelper::GetDataAsLong(dataID);
}
// By the header's rule a stored 3000000000 comes back as -1294967296 (3000000000 - 4294967296), so
// larger values need the Long getter.
int64_t CorvaneSDK::GetRemoteConfigDataAsInteger(const std::string& dataID) {
    return RemoteConfigHelper::GetDataAsInteger(dataID);
}
double CorvaneSDK::GetRemoteConfigDataAsDouble(const std::string& dataID) {
    return RemoteConfigHelper::GetDataAsDouble(dataID);
}
double CorvaneSDK::GetRemoteConfigDataAsFloat(const std::string& dataID) {
    return RemoteConfigHelper::GetDataAsFloat(dataID);
}
bool CorvaneSDK::GetRemoteConfigDataAsBoolean(const std::string& dataID) {
    return RemoteConfigHelper::GetDataAsBoolean(dataID);
}

}  // namespace Corvane_SDK
