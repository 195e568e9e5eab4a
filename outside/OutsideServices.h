#pragma once

#include <memory>

#include "outside/AdMediation.h"
#include "outside/AnalyticsServices.h"
#include "outside/RemoteConfigService.h"
#include "outside/StoreReview.h"

namespace outside {

// The outside services the game talks to, process-wide. Each is a local
// stand-in unless the program or a test installs another implementation.
// Main thread only.
class OutsideServices {
public:
    static AdMediation& Ads();
    static Attribution& AttributionService();
    static EventAnalytics& Events();
    static ProgressionAnalytics& Progression();
    static AppEvents& AppActivation();
    static RemoteConfigService& RemoteConfig();
    static StoreReview& Review();

    static void SetAds(std::shared_ptr<AdMediation> service);
    static void SetAttribution(std::shared_ptr<Attribution> service);
    static void SetEvents(std::shared_ptr<EventAnalytics> service);
    static void SetProgression(std::shared_ptr<ProgressionAnalytics> service);
    static void SetAppEvents(std::shared_ptr<AppEvents> service);
    static void SetRemoteConfig(std::shared_ptr<RemoteConfigService> service);
    static void SetReview(std::shared_ptr<StoreReview> service);

    // Tests only: back to fresh stand-ins, with every queued service result dropped.
    static void ResetForTests();
};

}  // namespace outside
