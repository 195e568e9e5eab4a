#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class World;
class SceneObject;
class UiLabel;
class UiButton;
}  // namespace engine

namespace outside {

// A stand-in ad drawn over the whole game: a dark screen with the format and
// placement, a countdown on real time and a close button. A rewarded ad pays
// its reward when the countdown ends; either format closes itself then.
// Closing earlier ends the ad without reward.
class SimulatedAdView : public engine::Component {
public:
    bool rewarded = false;
    float seconds = 5;
    engine::Ref<engine::UiLabel> countdownLabel;
    engine::Ref<engine::UiButton> closeButton;
    std::function<void()> onReward;
    std::function<void()> onClosed;

    float Remaining() const { return remaining_; }
    bool Finished() const { return finished_; }
    // What the close button does.
    void Close();

    void OnCreate() override;
    void OnFrame() override;

    // Builds the overlay as its own screen canvas, above every other one, kept across scene loads.
    static SimulatedAdView* Build(engine::World& world, bool rewarded, float seconds,
                                  const std::string& title);
    // A strip at the bottom centre for the banner.
    static engine::SceneObject* BuildBanner(engine::World& world, const std::string& text);

private:
    void Refresh();
    float remaining_ = 0;
    bool finished_ = false;
    bool closed_ = false;
};

}  // namespace outside
