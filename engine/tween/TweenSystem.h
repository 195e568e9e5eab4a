#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

enum class Space : uint8_t { World, Local };
enum class Axis : uint8_t { X, Y, Z };

namespace tweendetail {
struct Slot;
class Target;
}  // namespace tweendetail

// The world's tweens: reached by world.Get<TweenSystem>() (or the Tweens
// facade) and advanced once per frame after the timed routines, before the
// late-frame hooks.
//
// Timing: a tween reads its start values and plays from its first update. One
// made before this frame's tween update (in frame hooks, routines, or between
// frames) gets that update; one made later in the frame gets the next one. A
// tween made during a frame does not advance in that frame's update (its time
// starts now), so a 1 s tween made in a frame hook is done exactly 1 s of
// frames later. A duration of 0 completes at its first update: in the same
// frame when made in a frame hook or a routine, and in the next frame's when
// made between frames or after the tween update.
//
// Tweens ease with DefaultEase() (OutQuad) unless told otherwise; punches and
// shakes work on the local pose. Transform tweens hold their object weakly:
// when it is freed the tween ends quietly. Link them (SetLink) to have them killed, with OnKill, as soon as
// the object is destroyed.
class TweenSystem : public WorldSystem {
public:
    static constexpr int kOrder = 200;

    explicit TweenSystem(World& world);
    ~TweenSystem() override;

    // --- transforms ---
    TweenHandle Move(Transform& t, Vec3 to, float duration, Space space = Space::World);
    // One coordinate only; the others stay free for other tweens.
    TweenHandle MoveAxis(Transform& t, Axis axis, float to, float duration, Space space = Space::World);
    // Along the shortest path.
    TweenHandle Rotate(Transform& t, Quat to, float duration, Space space = Space::World);
    TweenHandle Rotate(Transform& t, Vec3 eulerTo, float duration, Space space = Space::World);
    // Adds Euler degrees over the tween, so (0, 0, 720) spins twice.
    TweenHandle RotateBy(Transform& t, Vec3 eulerDelta, float duration, Space space = Space::Local);
    TweenHandle Scale(Transform& t, Vec3 to, float duration);
    TweenHandle Scale(Transform& t, float to, float duration);
    // A jolt towards start + punch that swings back and forth `vibrato` times
    // with falling strength and ends exactly at the start. Elasticity 0 never
    // swings past the start, 1 swings as far back as forth.
    TweenHandle PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                              float elasticity = 1);
    TweenHandle PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    TweenHandle PunchRotation(Transform& t, Vec3 eulerPunch, float duration, int vibrato = 10,
                              float elasticity = 1);
    // Random local offsets up to `strength`, `vibrato` per second, fading out
    // and ending at the start. Randomness (0..180 degrees) bends each new
    // direction away from the opposite of the previous one.
    TweenHandle ShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                              float randomness = 90);

    // --- values through callbacks ---
    // A plain number from `from` to `to`; onValue gets every value.
    TweenHandle Value(float from, float to, float duration, std::function<void(float)> onValue);
    // Any value read by `get` when the tween starts and written by `set`.
    // T is float, Vec2, Vec3, Color or Quat.
    template <class T>
    TweenHandle To(std::function<T()> get, std::function<void(T)> set, T end, float duration);
    TweenHandle ColorTo(std::function<Color()> get, std::function<void(Color)> set, Color end,
                        float duration);
    // Only the alpha of a colour.
    TweenHandle FadeTo(std::function<Color()> get, std::function<void(Color)> set, float alpha,
                       float duration);
    // An empty tween that calls `callback` on completion: a killable timer.
    TweenHandle DelayedCall(float seconds, TweenCallback callback);

    // An empty sequence; it starts playing at its first update, like a tween.
    Sequence CreateSequence();

    // --- management ---
    // Kills every tween (not sequence items) with this id; returns how many.
    int Kill(std::string_view id, bool complete = false);
    // Kills every tween linked to this object.
    int KillLinkedTo(const Object& object, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(std::string_view id) const;
    // Running tweens and sequences (sequence items included).
    int ActiveTweens() const { return activeTweens_; }
    int ActiveSequences() const { return activeSequences_; }

    // Room set aside so that play never allocates. Running past it is allowed:
    // the room doubles and a warning names the new size.
    void SetCapacity(int tweens, int sequences);
    int TweenCapacity() const { return tweenCapacity_; }
    int SequenceCapacity() const { return sequenceCapacity_; }
    Ease DefaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }

    void OnAfterFrameHooks() override;
    void OnBeforeDestroy() override;

private:
    friend class TweenRef;
    friend class Sequence;
    using Slot = tweendetail::Slot;
    using Placement = tweendetail::Placement;
    // Slots are recycled only when no update or callback is on the stack.
    struct DepthGuard {
        explicit DepthGuard(TweenSystem& s);
        ~DepthGuard();
        TweenSystem& system;
    };

    TweenHandle Make(std::unique_ptr<tweendetail::Target> target, float duration);
    TweenRef Handle(uint32_t index) const;
    Slot* Resolve(const TweenRef& ref) const;
    void Reserve(size_t slots);
    uint32_t Acquire(bool sequence);
    void CountActive(bool sequence, int delta);
    void Finish(uint32_t index, bool callbacks);
    void KillItems(Slot& s);
    void FlushReleases();
    // Defined where used, in the system's own source.
    inline void Fire(Slot& s, TweenCallback& callback);

    void Begin(Slot& s);
    inline void ApplyTweener(Slot& s, int loop, double position, bool aliveKnown);
    static void Locate(const Slot& s, double elapsed, double total, int& loop, double& position);
    void ResetItems(Slot& s);
    void PlaySequence(Slot& s, double from, double to, int loop);
    void PlaySequenceLoops(Slot& s, double prev, double to, double total);
    // targetAlive: the caller has just seen the target alive.
    void Goto(uint32_t index, double elapsed, bool targetAlive = false);
    inline void UpdateRoot(uint32_t index, double dt, int64_t frame);

    void KillSlot(uint32_t index, bool complete);
    template <class Match>
    int KillWhere(bool complete, const Match& match);
    void AddItem(const TweenRef& sequence, Placement placement, double at, const TweenRef* tween,
                 TweenCallback callback);
    void AddInterval(const TweenRef& sequence, double seconds);

    World& world_;
    std::shared_ptr<int> token_;  // handles reach the system through weak aliases of this
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> roots_;  // slots played by the system itself, not by a sequence
    std::vector<uint32_t> pendingRelease_;
    int callDepth_ = 0;
    uint64_t finished_ = 0;
    int activeTweens_ = 0, activeSequences_ = 0;
    int tweenCapacity_ = 200, sequenceCapacity_ = 50;
    Ease defaultEase_ = Ease::OutQuad;
    uint32_t shakeSeed_ = 0x9e3779b9u;
};

}  // namespace engine
