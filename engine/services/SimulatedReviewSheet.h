#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class World;
class UiButton;

// The store's in-app review sheet as the local stand-in shows it in a window:
// a panel at the bottom over the dimmed game, five stars and "Not now". A
// star, "Not now" or a tap beside the panel closes it; onDone then runs once
// with the stars given (0 when none).
class SimulatedReviewSheet : public Component {
public:
    std::vector<Ref<UiButton>> starButtons;  // one to five stars, in order
    Ref<UiButton> notNowButton;
    Ref<UiButton> outsideButton;
    std::function<void(int stars)> onDone;

    bool Dismissed() const { return dismissed_; }
    void Dismiss(int stars);

    // Builds the sheet as its own screen canvas, above the game and its
    // popups, below the simulated ads; kept across scene loads.
    static SimulatedReviewSheet* Build(World& world);

private:
    bool dismissed_ = false;
};

}  // namespace engine
