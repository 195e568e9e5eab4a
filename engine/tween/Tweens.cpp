/*
 * Builds tweens and offers them through a static facade. Each TweenSystem factory wraps what it
 * animates in an access, puts that in a target and passes it to Make, which fills a slot and
 * returns a handle to it. The Tweens functions only choose the system and forward: those given a
 * Transform use the world of its owner, the others use the current world and return an empty
 * result when there is none. Start values are not read by the factories but later, in the target's
 * Capture.
 */
#include "engine/tween/Tweens.h"

#include "engine/log/Log.h"
#include "engine/scene/SmallBlocks.h"
#include "engine/tween/TweenSlot.h"
#include "engine/tween/TweenTargets.h"

namespace engine {

using namespace tweendetail;

// Targets made with make_unique come through here too, since derived classes inherit these
// operators. Size is that of the derived target, so one pool serves all kinds.
void* Target::operator new(std::size_t size) {
    return SmallBlocks::Take(size);
}

// The size matches the one given to Take only if the object is deleted as its real type or through
// a virtual destructor.
void Target::operator delete(void* p, std::size_t size) noexcept {
    SmallBlocks::Give(p, size);
}

// --- the builders of TweenSystem ---

TweenHandle TweenSystem::Make(std::unique_ptr<Target> target, float duration) {
    // The flag is false for a plain tween; CreateSequence passes true.
    uint32_t index = Acquire(false);
    Slot& s = *slots_[index];
    s.target = std::move(target);
    // Negative durations become 0, and so does NaN, because it fails the comparison.
    s.duration = duration > 0 ? duration : 0;
    return Handle(index);
}

TweenHandle TweenSystem::Move(Transform& t, Vec3 to, float duration, Space space) {
    return Make(std::make_unique<LerpTarget<Vec3, PositionAccess>>(PositionAccess{&t.Owner(), space}, to),
                duration);
}

TweenHandle TweenSystem::MoveAxis(Transform& t, Axis axis, float to, float duration, Space space) {
    AxisAccess access{PositionAccess{&t.Owner(), space}, axis};
    return Make(std::make_unique<LerpTarget<float, AxisAccess>>(access, to), duration);
}

// The turn takes the shortest way, so a target 270 degrees ahead is reached by going 90 degrees
// back. Use RotateBy for longer turns.
TweenHandle TweenSystem::Rotate(Transform& t, Quat to, float duration, Space space) {
    return Make(std::make_unique<LerpTarget<Quat, RotationAccess>>(RotationAccess{&t.Owner(), space}, to),
                duration);
}

TweenHandle TweenSystem::Rotate(Transform& t, Vec3 eulerTo, float duration, Space space) {
    return Rotate(t, Quat::Euler(eulerTo), duration, space);
}

// Works on angles instead of quaternions so that whole turns survive: a delta of 360 on a start of
// 30 runs from 30 to 390, whereas as a quaternion it would equal no turn at all.
TweenHandle TweenSystem::RotateBy(Transform& t, Vec3 eulerDelta, float duration, Space space) {
    EulerAccess access{RotationAccess{&t.Owner(), space}};
    TweenHandle h = Make(std::make_unique<LerpTarget<Vec3, EulerAccess>>(access, eulerDelta), duration);
    // The target holds only the delta; without this flag it would be taken as the final angles.
    return h.SetRelative();
}

TweenHandle TweenSystem::Scale(Transform& t, Vec3 to, float duration) {
    return Make(std::make_unique<LerpTarget<Vec3, ScaleAccess>>(ScaleAccess{&t.Owner()}, to), duration);
}

TweenHandle TweenSystem::Scale(Transform& t, float to, float duration) {
    // The braces make a Vec3, which selects the other overload; passing the plain float would call
    // this one again.
    return Scale(t, {to, to, to}, duration);
}

TweenHandle TweenSystem::PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato,
                                       float elasticity) {
    // Punches work in local space, so the object still follows its parent while it swings.
    PositionAccess access{&t.Owner(), Space::Local};
    return Make(std::make_unique<PunchTarget<PositionAccess>>(access, punch, vibrato, elasticity), duration);
}

TweenHandle TweenSystem::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Make(
        std::make_unique<PunchTarget<ScaleAccess>>(ScaleAccess{&t.Owner()}, punch, vibrato, elasticity),
        duration);
}

TweenHandle TweenSystem::PunchRotation(Transform& t, Vec3 eulerPunch, float duration, int vibrato,
                                       float elasticity) {
    // The punch is added to the start angles, and the rotation is rebuilt from the sum on each
    // Apply.
    EulerAccess access{RotationAccess{&t.Owner(), Space::Local}};
    return Make(std::make_unique<PunchTarget<EulerAccess>>(access, eulerPunch, vibrato, elasticity),
                duration);
}

TweenHandle TweenSystem::ShakePosition(Transform& t, float duration, float strength, int vibrato,
                                       float randomness) {
    // Steps the seed for each shake, so shakes started together differ, while the same starting
    // seed and order of calls give the same shakes again.
    shakeSeed_ = shakeSeed_ * 1664525u + 1013904223u;
    PositionAccess access{&t.Owner(), Space::Local};
    // Duration goes in twice: the target uses it to work out how many points to visit, Make to set
    // the length of the tween.
    return Make(std::make_unique<ShakeTarget>(access, duration, strength, vibrato, randomness, shakeSeed_),
                duration);
}

TweenHandle TweenSystem::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    // There is nothing to read back, so from stands in as the current value when the target
    // captures its start.
    FixedStartAccess access{from, std::move(onValue)};
    return Make(std::make_unique<LerpTarget<float, FixedStartAccess>>(std::move(access), to), duration);
}

template <class T>
TweenHandle TweenSystem::To(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    FunctionAccess<T> access{std::move(get), std::move(set)};
    return Make(std::make_unique<LerpTarget<T, FunctionAccess<T>>>(std::move(access), end), duration);
}

// The body of To is visible only in this source, so other sources can link just the types
// instantiated below. A new type needs a line here and has to work with Interp.
template TweenHandle TweenSystem::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template TweenHandle TweenSystem::To<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template TweenHandle TweenSystem::To<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template TweenHandle TweenSystem::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template TweenHandle TweenSystem::To<Quat>(std::function<Quat()>, std::function<void(Quat)>, Quat, float);

TweenHandle TweenSystem::ColorTo(std::function<Color()> get, std::function<void(Color)> set, Color end,
                                 float duration) {
    return To<Color>(std::move(get), std::move(set), end, duration);
}

TweenHandle TweenSystem::FadeTo(std::function<Color()> get, std::function<void(Color)> set, float alpha,
                                float duration) {
    // Only alpha is interpolated, so red, green and blue can be changed by others during the fade.
    AlphaAccess access{std::move(get), std::move(set)};
    return Make(std::make_unique<LerpTarget<float, AlphaAccess>>(std::move(access), alpha), duration);
}

TweenHandle TweenSystem::DelayedCall(float seconds, TweenCallback callback) {
    // With no target the slot is a bare timer: nothing is written, and only the completion
    // callback has an effect.
    TweenHandle h = Make(nullptr, seconds);
    return h.SetEase(Ease::Linear).OnComplete(std::move(callback));
}

Sequence TweenSystem::CreateSequence() {
    Sequence sequence;
    // Handle does not return a Sequence, so only the TweenRef part shared by both is assigned.
    static_cast<TweenRef&>(sequence) = Handle(Acquire(true));
    return sequence;
}

// --- the facade ---

TweenSystem* Tweens::System() {
    World* world = World::Current();
    if (!world) {
        Log::Error("no world is running: tween ignored");
        return nullptr;
    }
    return &world->Get<TweenSystem>();
}

namespace {

// Takes the world from the transform itself, so these calls work without a current world and stay
// right when another world is current.
TweenSystem& Of(Transform& t) {
    return t.Owner().GetWorld().Get<TweenSystem>();
}

}  // namespace

TweenHandle Tweens::Move(Transform& t, Vec3 to, float duration, Space space) {
    return Of(t).Move(t, to, duration, space);
}
TweenHandle Tweens::MoveAxis(Transform& t, Axis axis, float to, float duration, Space space) {
    return Of(t).MoveAxis(t, axis, to, duration, space);
}
TweenHandle Tweens::Rotate(Transform& t, Quat to, float duration, Space space) {
    return Of(t).Rotate(t, to, duration, space);
}
TweenHandle Tweens::Rotate(Transform& t, Vec3 eulerTo, float duration, Space space) {
    return Of(t).Rotate(t, eulerTo, duration, space);
}
TweenHandle Tweens::RotateBy(Transform& t, Vec3 eulerDelta, float duration, Space space) {
    return Of(t).RotateBy(t, eulerDelta, duration, space);
}
TweenHandle Tweens::Scale(Transform& t, Vec3 to, float duration) {
    return Of(t).Scale(t, to, duration);
}
TweenHandle Tweens::Scale(Transform& t, float to, float duration) {
    return Of(t).Scale(t, to, duration);
}
TweenHandle Tweens::PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Of(t).PunchPosition(t, punch, duration, vibrato, elasticity);
}
TweenHandle Tweens::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Of(t).PunchScale(t, punch, duration, vibrato, elasticity);
}
TweenHandle Tweens::ShakePosition(Transform& t, float duration, float strength, int vibrato,
                                  float randomness) {
    return Of(t).ShakePosition(t, duration, strength, vibrato, randomness);
}

TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    TweenSystem* s = System();
    // The callback is moved only if there is a system; otherwise the caller gets a default handle
    // and the callback is never run.
    return s ? s->Value(from, to, duration, std::move(onValue)) : TweenHandle{};
}
TweenHandle Tweens::ColorTo(std::function<Color()> get, std::function<void(Color)> set, Color end,
                            float duration) {
    TweenSystem* s = System();
    return s ? s->ColorTo(std::move(get), std::move(set), end, duration) : TweenHandle{};
}
TweenHandle Tweens::FadeTo(std::function<Color()> get, std::function<void(Color)> set, float alpha,
                           float duration) {
    TweenSystem* s = System();
    return s ? s->FadeTo(std::move(get), std::move(set), alpha, duration) : TweenHandle{};
}
TweenHandle Tweens::DelayedCall(float seconds, TweenCallback callback) {
    TweenSystem* s = System();
    return s ? s->DelayedCall(seconds, std::move(callback)) : TweenHandle{};
}
Sequence Tweens::CreateSequence() {
    TweenSystem* s = System();
    return s ? s->CreateSequence() : Sequence{};
}
int Tweens::Kill(std::string_view id, bool complete) {
    TweenSystem* s = System();
    // Without a world nothing can be killed, so the count is 0.
    return s ? s->Kill(id, complete) : 0;
}

}  // namespace engine
