/*
 * Turns the raw text fields of the settings asset into the values handed to the outside services.
 * Each getter trims a copy and leaves the field as loaded, so code that reads a public field
 * directly gets the untrimmed text.
 */
#include "publisher/sdk/CorvaneSettings.h"

#include <cctype>

#include "outside/RuntimePlatform.h"

namespace Corvane_SDK {
namespace {

// Narrows a half-open range from both ends: " ab \n" gives begin 1 and end 3, hence "ab". For text
// that is all white space begin reaches end, the second loop does not run and the result is empty.
// The cast matters because isspace is undefined for negative char values.
std::string Trim(const std::string& s) {
    size_t begin = 0, end = s.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(s[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
    return s.substr(begin, end - begin);
}

// Returns a reference to one of its arguments, so pass fields that outlive the call, not
// temporaries whose result is kept.
const std::string& ByPlatform(const std::string& android, const std::string& ios) {
    return outside::RuntimePlatform::IsAndroid() ? android : ios;
}

}  // namespace

std::string CorvaneSettings::AppEventsAppID() const {
    return Trim(appEventsAppID);
}
std::string CorvaneSettings::AppEventsClientToken() const {
    return Trim(appEventsClientToken);
}
std::string CorvaneSettings::AndroidGameKey() const {
    return Trim(androidGameKey);
}
std::string CorvaneSettings::AndroidSecretKey() const {
    return Trim(androidSecretKey);
}
std::string CorvaneSettings::IOSGameKey() const {
    return Trim(iOSGameKey);
}
std::string CorvaneSettings::IOSSecretKey() const {
    return Trim(iOSSecretKey);
}
std::string CorvaneSettings::AppToken() const {
    return Trim(ByPlatform(androidAppToken, iOSAppToken));
}
std::string CorvaneSettings::MediationSdkKey() const {
    return Trim(mediationSdkKey);
}
std::string CorvaneSettings::AndroidAdNetworkAppID() const {
    return Trim(androidAdNetworkAppID);
}
std::string CorvaneSettings::IOSAdNetworkAppID() const {
    return Trim(iOSAdNetworkAppID);
}
std::string CorvaneSettings::InterstitialId() const {
    return Trim(ByPlatform(androidInterstitialAdUnitId, iOSInterstitialAdUnitId));
}
std::string CorvaneSettings::RewardedId() const {
    return Trim(ByPlatform(androidRewardedAdUnitId, iOSRewardedAdUnitId));
}
std::string CorvaneSettings::BannerId() const {
    return Trim(ByPlatform(androidBannerAdUnitId, iOSBannerAdUnitId));
}

}  // namespace Corvane_SDK
