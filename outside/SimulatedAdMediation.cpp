/*
 * Plays the part of an ad service by moving each ad unit from loading to ready to shown and
 * calling the handlers registered for its format. Load marks an ad as ready after a delay, Show
 * uses it up, and the end of the ad is reported through the hidden handler. Delayed and queued
 * steps go through ServiceResults and are wrapped in Guarded, because they capture `this` and may
 * come due after the service is gone. Banners follow a path of their own, without loading.
 */
#include "outside/SimulatedAdMediation.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "outside/ServiceResults.h"
#include "outside/SimulatedAdView.h"

namespace outside {
namespace {

const char* FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
    }
    return "ad";
}

// Handlers are optional: an empty one is skipped.
template <class F, class... Args>
void Call(const F& handler, Args&&... args) {
    if (handler) handler(std::forward<Args>(args)...);
}

}  // namespace

// Asked afresh on each call, since the current world can change or be absent; without a world the
// answer is false.
bool SimulatedAdMediation::HasView() {
    engine::World* world = engine::World::Current();
    return world && !world->Headless();
}

void SimulatedAdMediation::Start(std::function<void()> onStarted) {
    ServiceResults::PostAfter(options_.startSeconds, Guarded([this, onStarted = std::move(onStarted)] {
                                  started_ = true;
                                  if (onStarted) onStarted();
                              }));
}

void SimulatedAdMediation::SetHandlers(AdFormat format, AdFormatHandlers handlers) {
    // Handlers are looked up when an event happens, so a set installed while an ad is loading
    // receives that ad's result.
    handlers_[Index(format)] = std::move(handlers);
}

void SimulatedAdMediation::SetRevenueHandler(AdFormat format, RevenueHandler handler) {
    revenue_[Index(format)] = std::move(handler);
}

AdInfo SimulatedAdMediation::Info(const std::string& adUnitId, const std::string& placement) const {
    return AdInfo{adUnitId, options_.networkName, placement, 0.0};
}

void SimulatedAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    auto key = std::make_pair(Index(format), adUnitId);
    // A unit that is already loaded or still loading is left alone and no handler is called for
    // the repeated request. The insert both tests for a running load and records the new one.
    if (ready_.count(key) || !loading_.insert(key).second) return;
    // Decided at the time of the request, not when the delay ends.
    bool fills = HasView() || options_.fillWithoutView;
    ServiceResults::PostAfter(options_.loadSeconds, Guarded([this, format, adUnitId, key, fills] {
                                  // Cleared before any handler runs, so that a loadFailed handler
                                  // can call Load again for the same unit; with the key still
                                  // present that call would be ignored.
                                  loading_.erase(key);
                                  if (!fills) {
                                      Call(handlers_[Index(format)].loadFailed, adUnitId,
                                           std::string("NoFill"));
                                      return;
                                  }
                                  // Marked ready before the handler is told, so IsReady is already
                                  // true inside it and the ad can be shown from there.
                                  ready_.insert(key);
                                  Call(handlers_[Index(format)].loaded, adUnitId, Info(adUnitId, {}));
                              }));
}

bool SimulatedAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    return ready_.count({Index(format), adUnitId}) > 0;
}

void SimulatedAdMediation::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    AdInfo info = Info(adUnitId, placement);
    // Erasing the key is both the test and the use of the ad: one load is good for one Show, and
    // the next needs a new Load.
    if (!ready_.erase({Index(format), adUnitId}) || view_) {
        // The failure is queued, so its handler runs after Show has returned and not inside the
        // caller's own call.
        ServiceResults::Post(Guarded([this, format, adUnitId, info] {
            Call(handlers_[Index(format)].displayFailed, adUnitId, std::string("AdNotReady"), info);
        }));
        return;
    }
    // These two handlers run inside Show, first displayed and then revenue, while the hidden
    // handler is always queued and so comes later.
    Call(handlers_[Index(format)].displayed, adUnitId, info);
    Call(revenue_[Index(format)], adUnitId, info);
    engine::World* world = engine::World::Current();
    if (!HasView() || !world) {
        // With nothing to look at, the ad counts as watched to the end: a rewarded one gives its
        // reward and is then hidden, both in one queued step.
        ServiceResults::Post(
            Guarded([this, format, adUnitId, info] { Finish(format, adUnitId, info, true); }));
        return;
    }
    bool rewarded = format == AdFormat::Rewarded;
    // With the default options a rewarded ad gets 8 seconds and an interstitial 5.
    SimulatedAdView* view = SimulatedAdView::Build(
        *world, rewarded, rewarded ? options_.rewardedSeconds : options_.interstitialSeconds,
        std::string(FormatName(format)) + " ad\n" + placement);
    view->onReward = Guarded(
        [this, format, adUnitId, info] { Call(handlers_[Index(format)].rewardReceived, adUnitId, info); });
    view->onClosed = Guarded([this, format, adUnitId, info] {
        // Closing is reported from the queue, outside the view's own callback. The inner guard is
        // needed as well, since the service may go away between the closing and the next drain.
        ServiceResults::Post(Guarded(
            [this, format, adUnitId, info] { Call(handlers_[Index(format)].hidden, adUnitId, info); }));
    });
    view_ = view;
}

void SimulatedAdMediation::Finish(AdFormat format, const std::string& adUnitId, const AdInfo& info,
                                  bool watched) {
    // The reward comes before hidden, so a game that resumes on hidden already has it.
    if (watched && format == AdFormat::Rewarded)
        Call(handlers_[Index(format)].rewardReceived, adUnitId, info);
    Call(handlers_[Index(format)].hidden, adUnitId, info);
}

void SimulatedAdMediation::CreateBanner(const std::string& adUnitId) {
    banners_.insert(adUnitId);
}

void SimulatedAdMediation::SetBannerBackground(const std::string&, engine::Color) {}

void SimulatedAdMediation::ShowBanner(const std::string& adUnitId) {
    // Needs an earlier CreateBanner for this unit. A banner that is already visible is not shown
    // again, so revenue is reported once for each showing.
    if (!banners_.count(adUnitId) || bannerVisible_) return;
    bannerVisible_ = true;
    AdInfo info = Info(adUnitId, {});
    Call(revenue_[Index(AdFormat::Banner)], adUnitId, info);
    // Without a view the banner still counts as visible, but no scene object stands for it.
    if (engine::World* world = engine::World::Current(); world && HasView())
        bannerObject_ = SimulatedAdView::BuildBanner(*world, "Banner ad");
}

void SimulatedAdMediation::HideBanner(const std::string& adUnitId) {
    if (!banners_.count(adUnitId) || !bannerVisible_) return;
    bannerVisible_ = false;
    // The object is absent when the banner was shown without a view. It is destroyed through the
    // world it belongs to, which need not be the current one.
    if (bannerObject_) bannerObject_->GetWorld().Destroy(bannerObject_.Get());
    bannerObject_.Reset();
}

void SimulatedAdMediation::OpenDebugger() {
    // The count covers ads that are ready to show, not those still loading.
    engine::Log::Info(std::string("ad mediation (local stand-in): ") +
                      (started_ ? "started" : "not started") + ", " + std::to_string(ready_.size()) +
                      " ad(s) loaded, banner " + (bannerVisible_ ? "shown" : "hidden"));
}

}  // namespace outside
