#pragma once

#include <functional>
#include <string>

#include "engine/math/Vec.h"

namespace outside {

enum class AdFormat { Interstitial, Rewarded, Banner };

// One impression as the mediation service reports it.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars
};

// What the mediation service tells about one ad format. Unset handlers are skipped.
struct AdFormatHandlers {
    std::function<void(const std::string& adUnitId, const AdInfo&)> loaded;
    std::function<void(const std::string& adUnitId, const std::string& errorCode)> loadFailed;
    std::function<void(const std::string& adUnitId, const std::string& errorCode, const AdInfo&)>
        displayFailed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> displayed;
    std::function<void(const std::string& adUnitId, const AdInfo&)> clicked;
    std::function<void(const std::string& adUnitId, const AdInfo&)> hidden;
    // Rewarded ads only: the viewer has earned the reward (comes before hidden).
    std::function<void(const std::string& adUnitId, const AdInfo&)> rewardReceived;
};

// An ad-mediation service: loads, shows and reports interstitial, rewarded
// and banner ads by ad unit id. Every handler runs on the main thread.
class AdMediation {
public:
    using RevenueHandler = std::function<void(const std::string& adUnitId, const AdInfo&)>;

    virtual ~AdMediation() = default;

    // onStarted runs once the service is ready to load ads.
    virtual void Start(std::function<void()> onStarted) = 0;
    virtual bool Started() const = 0;
    virtual void SetHandlers(AdFormat format, AdFormatHandlers handlers) = 0;
    // A paid impression of the format; one handler per format.
    virtual void SetRevenueHandler(AdFormat format, RevenueHandler handler) = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    // The banner sits at the bottom centre of the screen.
    virtual void CreateBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerBackground(const std::string& adUnitId, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;

    // The service's own debugging screen.
    virtual void OpenDebugger() = 0;
};

}  // namespace outside
