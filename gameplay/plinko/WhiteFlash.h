#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace Project {

// A board piece whose colour flashes white on a hit and then fades back to
// its resting colour (pegs and collectors).
class IWhiteFlash {
public:
    virtual ~IWhiteFlash() = default;
    // The component the flash's tweens are linked to: they die with it.
    virtual engine::Component& FlashOwner() = 0;
    virtual engine::Color FlashColor() const = 0;
    virtual void SetFlashColor(engine::Color color) = 0;
    // Read when the fade back starts.
    virtual engine::Color RestColor() const = 0;
    // When the colour has reached white, just before the fade back.
    virtual void OnFlashWhite() = 0;
};

// White in `in` seconds, then back to the resting colour in `out` seconds.
void PlayWhiteFlash(IWhiteFlash& target, float in, float out);

}  // namespace Project
