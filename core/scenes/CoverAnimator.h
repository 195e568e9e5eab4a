#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiGraphic.h"

namespace KivCore {

// The screen cover's animator: one layer per fader type, each a graphic shown
// with the layer's weight; the "FadeIn" and "FadeOut" triggers pick which way
// the "Motion" parameter (0 to 1) moves the cover: fading in it goes from
// clear to opaque, fading out from opaque to clear. Parameters are named by
// their hashes, as the fader keeps them.
class CoverAnimator : public engine::Component {
public:
    struct Layer {
        engine::Ref<engine::UiGraphic> graphic;
        float weight = 0;
    };
    enum class State { Idle, FadingIn, FadingOut };

    std::vector<Layer> layers;

    // A stable 32-bit hash of a parameter name (FNV-1a).
    static int StringToHash(std::string_view name);

    int LayerCount() const { return static_cast<int>(layers.size()); }
    // Out-of-range layers are ignored.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;
    void SetTrigger(int hash);
    void SetFloat(int hash, float value);
    // 0 for a parameter never set.
    float GetFloat(int hash) const;

    State CurrentState() const { return state_; }
    // How opaque the cover is now, before layer weights.
    float CoverAlpha() const;

private:
    void Apply();

    State state_ = State::Idle;
    std::vector<std::pair<int, float>> floats_;
};

}  // namespace KivCore
