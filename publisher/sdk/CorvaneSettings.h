#pragma once

#include <string>

#include "engine/io/JsonRecord.h"
#include "publisher/sdk/SingletonSettings.h"

namespace Corvane_SDK {

// Identifiers of the outside services, ad units, interstitial timing, banner
// use and the privacy-policy address. Keys and tokens are credentials: they
// come only from the settings asset and are never logged or shown.
class CorvaneSettings : public SingletonSettings<CorvaneSettings> {
public:
    std::string appEventsAppID;
    std::string appEventsClientToken;
    std::string androidGameKey;
    std::string androidSecretKey;
    std::string iOSGameKey;
    std::string iOSSecretKey;
    std::string androidAppToken;
    std::string iOSAppToken;
    std::string mediationSdkKey;
    std::string androidAdNetworkAppID;
    std::string iOSAdNetworkAppID;
    bool isUsingBanner = false;
    std::string androidBannerAdUnitId;
    std::string androidInterstitialAdUnitId;
    std::string androidRewardedAdUnitId;
    std::string iOSBannerAdUnitId;
    std::string iOSInterstitialAdUnitId;
    std::string iOSRewardedAdUnitId;
    int InitialInterstitialDuration = 120;
    int InterstitialInterval = 90;
    std::string PrivacyPolicyUrl;

    // Strings come back without surrounding white space; the platform ones
    // are the Android field on Android and the iOS field everywhere else.
    std::string AppEventsAppID() const;
    std::string AppEventsClientToken() const;
    std::string AndroidGameKey() const;
    std::string AndroidSecretKey() const;
    std::string IOSGameKey() const;
    std::string IOSSecretKey() const;
    std::string AppToken() const;
    std::string MediationSdkKey() const;
    std::string AndroidAdNetworkAppID() const;
    std::string IOSAdNetworkAppID() const;
    bool IsUsingBanner() const { return isUsingBanner; }
    std::string InterstitialId() const;
    std::string RewardedId() const;
    std::string BannerId() const;

    ENGINE_JSON_FIELDS(CorvaneSettings, appEventsAppID, appEventsClientToken, androidGameKey,
                       androidSecretKey, iOSGameKey, iOSSecretKey, androidAppToken, iOSAppToken,
                       mediationSdkKey, androidAdNetworkAppID, iOSAdNetworkAppID, isUsingBanner,
                       androidBannerAdUnitId, androidInterstitialAdUnitId, androidRewardedAdUnitId,
                       iOSBannerAdUnitId, iOSInterstitialAdUnitId, iOSRewardedAdUnitId,
                       InitialInterstitialDuration, InterstitialInterval, PrivacyPolicyUrl)
};

}  // namespace Corvane_SDK
