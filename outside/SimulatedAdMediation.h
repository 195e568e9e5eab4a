#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/scene/Ref.h"
#include "outside/AdMediation.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace outside {

class SimulatedAdView;

// The local stand-in for the mediation service. With a window, every load
// fills after a short real-time delay and a shown ad is a SimulatedAdView over
// the game. Headless there is no ad view, so loads answer "NoFill" unless
// fillWithoutView is set; then a shown ad is watched to the end at once.
// Nobody pays for a stand-in impression: every one reports a revenue of 0,
// so no log or analytics record ever carries made-up money.
class SimulatedAdMediation : public AdMediation {
public:
    struct Options {
        double startSeconds = 0;
        double loadSeconds = 1;
        float interstitialSeconds = 5;
        float rewardedSeconds = 8;
        bool fillWithoutView = false;
        std::string networkName = "LocalHouseAds";
    };

    SimulatedAdMediation() = default;
    explicit SimulatedAdMediation(Options options) : options_(std::move(options)) {}

    void Start(std::function<void()> onStarted) override;
    bool Started() const override { return started_; }
    void SetHandlers(AdFormat format, AdFormatHandlers handlers) override;
    void SetRevenueHandler(AdFormat format, RevenueHandler handler) override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;
    void CreateBanner(const std::string& adUnitId) override;
    void SetBannerBackground(const std::string& adUnitId, engine::Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void OpenDebugger() override;

    bool BannerVisible() const { return bannerVisible_; }
    // The ad on screen, if any.
    SimulatedAdView* ActiveView() const { return view_.Get(); }

private:
    static int Index(AdFormat format) { return static_cast<int>(format); }
    static bool HasView();
    AdInfo Info(const std::string& adUnitId, const std::string& placement) const;
    void Finish(AdFormat format, const std::string& adUnitId, const AdInfo& info, bool watched);
    // Results still queued when this service is gone are dropped.
    template <class F>
    auto Guarded(F f) const {
        return [alive = std::weak_ptr<int>(token_), f = std::move(f)]() mutable {
            if (!alive.expired()) f();
        };
    }

    std::shared_ptr<int> token_ = std::make_shared<int>(0);

    Options options_;
    bool started_ = false;
    AdFormatHandlers handlers_[3];
    RevenueHandler revenue_[3];
    std::set<std::pair<int, std::string>> ready_;
    std::set<std::pair<int, std::string>> loading_;
    std::set<std::string> banners_;
    bool bannerVisible_ = false;
    engine::Ref<engine::SceneObject> bannerObject_;
    engine::Ref<SimulatedAdView> view_;
};

}  // namespace outside
