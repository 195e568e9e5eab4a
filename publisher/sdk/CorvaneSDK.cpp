#include "publisher/sdk/CorvaneSDK.h"

namespace Corvane_SDK {

void CorvaneSDK::ShowInterstitial(const std::string&) {}
void CorvaneSDK::ShowRewarded(const std::string&, std::function<void(bool)> rewardedCallback) {
    if (rewardedCallback) rewardedCallback(false);
}
void CorvaneSDK::ShowBanner() {}
void CorvaneSDK::HideBanner() {}
void CorvaneSDK::SendLevelStartEvent(const std::string&, int, int, float, int) {}
void CorvaneSDK::SendLevelCompleteEvent(const std::string&, int, int, float, int) {}
void CorvaneSDK::SendLevelFailEvent(const std::string&, int, int, float, int) {}
void CorvaneSDK::SendGameplayTimeEvent(int) {}
std::optional<engine::RemoteConfigValue> CorvaneSDK::GetRemoteConfigDataAsObject(const std::string&) {
    return std::nullopt;
}
std::string CorvaneSDK::GetRemoteConfigDataAsString(const std::string&) {
    return {};
}
int64_t CorvaneSDK::GetRemoteConfigDataAsLong(const std::string&) {
    return 0;
}
int64_t CorvaneSDK::GetRemoteConfigDataAsInteger(const std::string&) {
    return 0;
}
double CorvaneSDK::GetRemoteConfigDataAsDouble(const std::string&) {
    return 0;
}
double CorvaneSDK::GetRemoteConfigDataAsFloat(const std::string&) {
    return 0;
}
bool CorvaneSDK::GetRemoteConfigDataAsBoolean(const std::string&) {
    return false;
}

}  // namespace Corvane_SDK
