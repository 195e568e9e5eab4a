/*
 * Implements handles to tweens whose state lives in slots of a TweenSystem. A call locks the weak
 * system pointer, has Resolve find the slot, then reads or changes it; when either step fails,
 * queries return false or zero and changes are dropped. Sequence calls lock the same way but leave
 * placing the item to the system. Some settings are accepted only until the slot has started or
 * captured its values, so the order of calls matters.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenSlot.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

// The local shared pointer keeps the system alive until f returns, even if f releases its last
// other owner.
template <class F>
void WithSlot(const std::weak_ptr<TweenSystem>& system, F&& f) {
    if (auto s = system.lock()) f(*s);
}

}  // namespace

// Compares ownership without locking, so it still works after the system is destroyed. Two handles
// that never had a system count as the same.
bool TweenRef::SameSystem(const TweenRef& other) const {
    return !system_.owner_before(other.system_) && !other.system_.owner_before(system_);
}

bool TweenRef::IsActive() const {
    auto s = system_.lock();
    return s && s->Resolve(*this) != nullptr;
}

bool TweenRef::IsPlaying() const {
    auto s = system_.lock();
    auto* slot = s ? s->Resolve(*this) : nullptr;
    // Only the pause flag counts, so a tween still waiting out its delay is playing too.
    return slot && !slot->paused;
}

bool TweenRef::IsSequence() const {
    auto s = system_.lock();
    auto* slot = s ? s->Resolve(*this) : nullptr;
    return slot && slot->sequence;
}

float TweenRef::Duration() const {
    auto s = system_.lock();
    auto* slot = s ? s->Resolve(*this) : nullptr;
    return slot ? slot->duration : 0.0f;
}

float TweenRef::Elapsed() const {
    auto s = system_.lock();
    auto* slot = s ? s->Resolve(*this) : nullptr;
    // An elapsed time below zero is reported as 0.
    return slot && slot->elapsed > 0 ? static_cast<float>(slot->elapsed) : 0.0f;
}

int TweenRef::CompletedLoops() const {
    auto s = system_.lock();
    auto* slot = s ? s->Resolve(*this) : nullptr;
    return slot ? slot->completedLoops : 0;
}

void TweenRef::Pause() {
    WithSlot(system_, [&](TweenSystem& s) {
        if (auto* slot = s.Resolve(*this)) slot->paused = true;
    });
}

void TweenRef::Play() {
    WithSlot(system_, [&](TweenSystem& s) {
        if (auto* slot = s.Resolve(*this)) slot->paused = false;
    });
}

void TweenRef::Kill(bool complete) {
    WithSlot(system_, [&](TweenSystem& s) {
        // KillSlot goes by index, which alone does not tell which tween the slot now holds, so the
        // handle is resolved first.
        if (auto* slot = s.Resolve(*this)) s.KillSlot(slot->index, complete);
    });
}

void TweenRef::SetEaseImpl(Ease ease) {
    WithSlot(system_, [&](TweenSystem& s) {
        if (auto* slot = s.Resolve(*this)) slot->ease = ease;
    });
}

void TweenRef::SetDelayImpl(float seconds) {
    WithSlot(system_, [&](TweenSystem& s) {
        // Ignored once the tween has started. Negative values become 0, and so does NaN, because
        // the comparison fails.
        if (auto* slot = s.Resolve(*this); slot && !slot->started) slot->delay = seconds > 0 ? seconds : 0;
    });
}

void TweenRef::SetLoopsImpl(int loops, LoopType type) {
    WithSlot(system_, [&](TweenSystem& s) {
        if (auto* slot = s.Resolve(*this)) {
            // Any negative count is stored as -1 and 0 becomes a single run: -5 gives -1, 0 gives
            // 1, 3 stays 3.
            slot->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            slot->loopType = type;
        }
    });
}

// Copied into the slot's own string, whose room a recycled slot keeps.
void TweenRef::SetIdImpl(std::string_view id) {
    WithSlot(system_, [&](TweenSystem& s) {
        if (auto* slot = s.Resolve(*this)) slot->id.assign(id);
    });
}

void TweenRef::SetLinkImpl(LifeLink link) {
    WithSlot(system_, [&](TweenSystem& s) {
        if (auto* slot = s.Resolve(*this)) tweendetail::Relink(*slot, std::move(link));
    });
}

void TweenRef::SetUnscaledImpl(bool unscaled) {
    WithSlot(system_, [&](TweenSystem& s) {
        if (auto* slot = s.Resolve(*this)) slot->unscaled = unscaled;
    });
}

void TweenRef::SetRelativeImpl(bool relative) {
    WithSlot(system_, [&](TweenSystem& s) {
        // Capture takes this flag as an argument, so a change after it has run is ignored. As
        // FromImpl captures at once, relative has to be set before it.
        if (auto* slot = s.Resolve(*this); slot && !slot->captured) slot->relative = relative;
    });
}

void TweenRef::FromImpl() {
    WithSlot(system_, [&](TweenSystem& s) {
        TweenSystem::DepthGuard guard(s);  // the setter may kill tweens
        auto* slot = s.Resolve(*this);
        if (!slot || slot->captured) return;
        slot->from = true;
        // Without a live target the from mark stays set, but nothing is captured or applied yet.
        if (!slot->target || !slot->target->Alive()) return;
        slot->target->Capture(slot->relative, true);
        // Set before Apply, whose setter may come back to this handle; a nested FromImpl then
        // returns early instead of capturing again. Apply runs here so that the target does not
        // wait for the next update to take its start value.
        slot->captured = true;
        slot->target->Apply(0, 0);
    });
}

void TweenRef::SetCallbackImpl(Hook hook, TweenCallback callback) {
    using tweendetail::Slot;
    // In the order of Hook.
    static constexpr TweenCallback Slot::*kHooks[] = {&Slot::onStart, &Slot::onUpdate, &Slot::onStepComplete,
                                                      &Slot::onComplete, &Slot::onKill};
    WithSlot(system_, [&](TweenSystem& s) {
        // The hook's value picks the member pointer, so a reordered Hook needs kHooks reordered
        // too. A callback set earlier for the same hook is replaced.
        if (auto* slot = s.Resolve(*this)) slot->*kHooks[static_cast<int>(hook)] = std::move(callback);
    });
}

// Shared path of the append, join and insert calls. A null tween marks a callback item, and the
// time matters for Insert, the others passing 0. If the system is gone the item is dropped, but
// chaining still works.
Sequence& Sequence::Add(tweendetail::Placement placement, float at, const TweenRef* tween,
                        TweenCallback callback) {
    WithSlot(system_, [&](TweenSystem& s) { s.AddItem(*this, placement, at, tween, std::move(callback)); });
    return *this;
}

using tweendetail::Placement;

Sequence& Sequence::Append(const TweenRef& tween) {
    // The address of the caller's handle is passed on, which is valid for the length of this call.
    return Add(Placement::Append, 0, &tween, {});
}
Sequence& Sequence::Join(const TweenRef& tween) {
    return Add(Placement::Join, 0, &tween, {});
}
Sequence& Sequence::Insert(float atSeconds, const TweenRef& tween) {
    return Add(Placement::Insert, atSeconds, &tween, {});
}
Sequence& Sequence::AppendCallback(TweenCallback callback) {
    return Add(Placement::Append, 0, nullptr, std::move(callback));
}
Sequence& Sequence::InsertCallback(float atSeconds, TweenCallback callback) {
    return Add(Placement::Insert, atSeconds, nullptr, std::move(callback));
}

// An interval has neither tween nor callback, so it bypasses Add and goes to the system directly.
Sequence& Sequence::AppendInterval(float seconds) {
    WithSlot(system_, [&](TweenSystem& s) { s.AddInterval(*this, seconds); });
    return *this;
}

}  // namespace engine
