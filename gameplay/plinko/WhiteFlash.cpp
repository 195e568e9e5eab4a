/*
 * Chains two colour tweens, one to white and one back to rest, the second started when the first
 * completes. The callbacks hold the target by reference, so the link to its owner's object
 * matters: it ends the tweens with that object.
 */
#include "gameplay/plinko/WhiteFlash.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace Project {

namespace {

// Each callback captures only the target, so making one allocates nothing.
engine::TweenHandle FadeTo(IWhiteFlash& target, engine::Color color, float seconds) {
    engine::Component& owner = target.FlashOwner();
    return owner.GetWorld()
        .Get<engine::TweenSystem>()
        .ColorTo([&target] { return target.FlashColor(); },
                 [&target](engine::Color c) { target.SetFlashColor(c); }, color, seconds)
        .SetLink(owner.Owner());
}

}  // namespace

void PlayWhiteFlash(IWhiteFlash& target, float in, float out) {
    FadeTo(target, engine::Color::White(), in).OnComplete([&target, out] {
        // Runs before RestColor is read, so a colour changed in this call is the one faded to.
        target.OnFlashWhite();
        FadeTo(target, target.RestColor(), out);
    });
}

}  // namespace Project
