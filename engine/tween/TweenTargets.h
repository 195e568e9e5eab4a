/*
 * Computes and writes the values of running tweens. A target holds an access: Capture reads the
 * start through it, then each Apply turns an eased position into a value and writes it back the
 * same way, so Capture has to come first. LerpTarget leaves its arithmetic to Interp, which has a
 * separate version for rotations, while the punch and shake targets add an offset that is zero at
 * both ends. Accesses to scene objects dereference them unchecked, so Alive must hold before
 * Capture or Apply.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenSlot.h"
#include "engine/tween/TweenSystem.h"

// The animated values behind TweenSystem's factories; only the tween sources
// include this. An access reads and writes one value; a target decides what
// to write at each point of the tween.
namespace engine::tweendetail {

template <class T>
struct Interp {
    static T Lerp(T a, T b, float t) { return a + (b - a) * t; }
    static T Offset(T base, T by) { return base + by; }
    static T Advance(T value, T start, T end, int loops) {
        // Each loop shifts the value by the whole distance: going from 0 to 10 with loops at 2, a
        // value of 5 becomes 25.
        return loops ? value + (end - start) * static_cast<float>(loops) : value;
    }
};

template <>
struct Interp<Quat> {
    // Shortest path, and unclamped: overshooting eases turn past the end.
    static Quat Lerp(Quat a, Quat b, float t) {
        // The turn from a to b in a's own frame, which is why the partial turn is multiplied onto
        // the right of a.
        Quat d = a.Inverse() * b;
        // q and -q are the same rotation, but a negative w means the long way round. For a 270
        // degree turn w is cos(135), about -0.71; flipped, it gives 90 degrees about the opposite
        // axis.
        if (d.w < 0) d = {-d.x, -d.y, -d.z, -d.w};
        float w = std::clamp(d.w, -1.0f, 1.0f);
        float s = std::sqrt(1 - w * w);
        // With almost no turn there is no usable axis and s would divide by about zero, so the
        // result is simply one of the two ends.
        if (s < 1e-6f) return t < 0.5f ? a : b;
        float degrees = 2 * std::acos(w) * kRadToDeg;
        return a * Quat::AngleAxis(degrees * t, {d.x / s, d.y / s, d.z / s});
    }
    static Quat Offset(Quat base, Quat by) { return base * by; }
    // Loop counts are ignored here: rotations do not accumulate from loop to loop as numbers and
    // vectors do.
    static Quat Advance(Quat value, Quat, Quat, int) { return value; }
};

// A transform value read and written in world or local space.
template <class T, T (Transform::*WorldGet)() const, void (Transform::*WorldSet)(T),
          T (Transform::*LocalGet)() const, void (Transform::*LocalSet)(T)>
struct SpaceAccess {
    Ref<SceneObject> object;
    Space space;
    bool Alive() const { return static_cast<bool>(object); }
    T Get() const {
        const Transform& t = object->GetTransform();
        return space == Space::World ? (t.*WorldGet)() : (t.*LocalGet)();
    }
    void Set(T v) const {
        Transform& t = object->GetTransform();
        (t.*(space == Space::World ? WorldSet : LocalSet))(v);
    }
};

using PositionAccess = SpaceAccess<Vec3, &Transform::Position, &Transform::SetPosition,
                                   &Transform::LocalPosition, &Transform::SetLocalPosition>;
using RotationAccess = SpaceAccess<Quat, &Transform::Rotation, &Transform::SetRotation,
                                   &Transform::LocalRotation, &Transform::SetLocalRotation>;

struct AxisAccess {
    PositionAccess position;
    Axis axis;
    bool Alive() const { return position.Alive(); }
    float Get() const {
        Vec3 p = position.Get();
        return Coordinate(p);
    }
    void Set(float v) const {
        // The position is read again on every write, so the other two coordinates keep whatever
        // else has moved them, such as a tween on another axis.
        Vec3 p = position.Get();
        Coordinate(p) = v;
        position.Set(p);
    }
    float& Coordinate(Vec3& v) const { return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z; }
};

// Treats a rotation as three angles in degrees, so a target can add to them and pass 360, which a
// quaternion cannot express.
struct EulerAccess {
    RotationAccess rotation;
    bool Alive() const { return rotation.Alive(); }
    Vec3 Get() const { return rotation.Get().EulerAngles(); }
    void Set(Vec3 degrees) const { rotation.Set(Quat::Euler(degrees)); }
};

struct ScaleAccess {
    Ref<SceneObject> object;
    bool Alive() const { return static_cast<bool>(object); }
    Vec3 Get() const { return object->GetTransform().LocalScale(); }
    void Set(Vec3 v) const { object->GetTransform().SetLocalScale(v); }
};

template <class T>
struct FunctionAccess {
    std::function<T()> get;
    std::function<void(T)> set;
    // Nothing here can tell when the captured data goes away, so it must outlive the tween.
    bool Alive() const { return true; }
    T Get() const { return get ? get() : T{}; }
    void Set(T v) const {
        if (set) set(v);
    }
};

// A plain number whose start is given rather than read.
struct FixedStartAccess {
    float start;
    std::function<void(float)> set;
    bool Alive() const { return true; }
    float Get() const { return start; }
    void Set(float v) const {
        if (set) set(v);
    }
};

struct AlphaAccess {
    std::function<Color()> get;
    std::function<void(Color)> set;
    bool Alive() const { return true; }
    float Get() const { return get ? get().a : 0.0f; }
    void Set(float alpha) const {
        if (!set) return;
        // The current colour is fetched on each write so that only alpha changes; without a getter
        // the other channels come from a default Color.
        Color c = get ? get() : Color{};
        c.a = alpha;
        set(c);
    }
};

// From start to end along the ease.
template <class T, class Access>
class LerpTarget final : public Target {
public:
    LerpTarget(Access access, T given) : access_(std::move(access)), given_(given) {}
    bool Alive() const override { return access_.Alive(); }
    void Capture(bool relative, bool from) override {
        T current = access_.Get();
        // With a current value of 5 and a given 3, relative runs 5 to 8, and relative with from
        // runs 8 to 5.
        T other = relative ? Interp<T>::Offset(current, given_) : given_;
        start_ = from ? other : current;
        end_ = from ? current : other;
    }
    void Apply(float eased, int increments) override {
        access_.Set(Interp<T>::Advance(Interp<T>::Lerp(start_, end_, eased), start_, end_, increments));
    }

private:
    Access access_;
    T given_, start_{}, end_{};
};

// Swings about the start and comes back to it: `vibrato` half-swings under a
// linearly falling envelope, the backward ones scaled by the elasticity.
template <class Access>
class PunchTarget final : public Target {
public:
    PunchTarget(Access access, Vec3 punch, int vibrato, float elasticity)
        : access_(std::move(access)),
          punch_(punch),
          swings_(static_cast<float>(std::max(1, vibrato))),
          elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}
    bool Alive() const override { return access_.Alive(); }
    void Capture(bool, bool) override { start_ = access_.Get(); }
    void Apply(float t, int) override {
        float f = 0;
        // Zero at and beyond both ends makes the punch finish exactly on the start, whatever the
        // sine rounds to. With 10 swings, t = 0.05 gives sin(pi / 2) * 0.95, so 0.95 of the punch.
        if (t > 0 && t < 1) {
            f = std::sin(kPi * swings_ * t);
            if (f < 0) f *= elasticity_;
            f *= 1 - t;
        }
        access_.Set(start_ + punch_ * f);
    }

private:
    Access access_;
    Vec3 punch_, start_{};
    float swings_, elasticity_;
};

// Jumps between random points in the board plane, each nearer the start than
// the last, and ends on the start.
class ShakeTarget final : public Target {
public:
    ShakeTarget(PositionAccess access, float duration, float strength, int vibrato, float randomness,
                uint32_t seed)
        : access_(std::move(access)),
          strength_(strength),
          randomness_(std::clamp(randomness, 0.0f, 180.0f)),
          points_(std::max(2, static_cast<int>(std::lround(vibrato * duration)))),
          seed_(seed ? seed : 1) {}
    bool Alive() const override { return access_.Alive(); }
    void Capture(bool, bool) override {
        start_ = access_.Get();
        // One entry more than points_, with the first and last left at zero. Vibrato 10 over 0.5
        // seconds gives 5 points, so entries 1 to 4 get radii of 0.8, 0.6, 0.4 and 0.2 of the
        // strength.
        offsets_.assign(static_cast<size_t>(points_) + 1, Vec3{});
        float angle = Random() * 360.0f;
        for (int k = 1; k < points_; ++k) {
            // Each jump heads for the opposite side, give or take randomness_ degrees; at 0 the
            // shake stays on one line.
            angle += 180.0f + (Random() * 2 - 1) * randomness_;
            float r = strength_ * (1.0f - static_cast<float>(k) / points_);
            offsets_[k] = {std::cos(angle * kDegToRad) * r, std::sin(angle * kDegToRad) * r, 0};
        }
    }
    void Apply(float t, int) override {
        if (offsets_.empty()) return;
        float x = std::clamp(t, 0.0f, 1.0f) * points_;
        // At t = 1, x equals points_; the cap keeps k + 1 inside the list and lands on the final
        // zero offset.
        int k = std::min(static_cast<int>(x), points_ - 1);
        access_.Set(start_ + Vec3::Lerp(offsets_[k], offsets_[k + 1], x - k));
    }

private:
    float Random() {
        // A xorshift step, which would stay at zero forever if started there; hence the
        // constructor turns seed 0 into 1. The state carries on between captures, so a second
        // Capture draws new points.
        seed_ ^= seed_ << 13;
        seed_ ^= seed_ >> 17;
        seed_ ^= seed_ << 5;
        // The top 24 bits fit a float exactly, so the result stays below 1.
        return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
    }

    PositionAccess access_;
    float strength_, randomness_;
    int points_;
    uint32_t seed_;
    Vec3 start_{};
    std::vector<Vec3> offsets_;
};

}  // namespace engine::tweendetail
