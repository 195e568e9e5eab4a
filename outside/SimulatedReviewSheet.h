#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class World;
class UiButton;
}  // namespace engine

namespace outside {

// The store's in-app review sheet as the local stand-in shows it in a window:
// a panel at the bottom over the dimmed game, five stars and "Not now". A
// star, "Not now" or a tap beside the panel closes it; onDone then runs once
// with the stars given (0 when none).
class SimulatedReviewSheet : public engine::Component {
public:
    std::vector<engine::Ref<engine::UiButton>> starButtons;  // one to five stars, in order
    engine::Ref<engine::UiButton> notNowButton;
    engine::Ref<engine::UiButton> outsideButton;
    std::function<void(int stars)> onDone;

    bool Dismissed() const { return dismissed_; }
    void Dismiss(int stars);

    // Builds the sheet as its own screen canvas, above the game, its popups
    // and the banner, below full-screen ads; kept across scene loads.
    static SimulatedReviewSheet* Build(engine::World& world);

private:
    bool dismissed_ = false;
};

}  // namespace outside
