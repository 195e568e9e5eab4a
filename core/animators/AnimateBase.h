#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace KivCore {

// When an animator's tweens advance: with the game's time, or on real time so
// they keep going while the game is paused.
enum class AnimateUpdateType { Normal, Unscaled };

// A looping animation that plays while its object is enabled: one sequence,
// built when enabled, killed when disabled or when the object is destroyed.
class AnimateBase : public engine::Component {
public:
    float duration = 1;  // seconds of one loop
    bool loop = true;
    engine::LoopType loopType = engine::LoopType::Restart;
    engine::Sequence Seq;

    float Duration() const { return duration; }

    // Replaces the running sequence with a fresh one; subclasses call this
    // first and fill in what it returns.
    virtual engine::Sequence PlaySequence();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace KivCore
