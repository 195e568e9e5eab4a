/*
 * Holds one sequence at a time in Seq: a rebuild kills the old one before its handle is
 * overwritten, so no earlier run is left behind.
 */
#include "core/animators/AnimateBase.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace KivCore {

engine::Sequence AnimateBase::PlaySequence() {
    Seq.Kill(false);
    Seq = GetWorld().Get<engine::TweenSystem>().CreateSequence();
    Seq.SetLoops(loop ? -1 : 0, loopType);
    Seq.SetLink(Owner());
    return Seq;
}

void AnimateBase::OnEnable() {
    PlaySequence();
}

void AnimateBase::OnDisable() {
    Seq.Kill(false);
}

}  // namespace KivCore
