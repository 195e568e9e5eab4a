#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routines/LifeLink.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"

namespace engine {

class RoutineSystem;

// A weak handle to a started routine or delayed call. Safe to keep and use
// after the routine has ended or its world is gone: it then does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    // Ends the routine: its frame is destroyed and never resumed again. A
    // routine that stops itself runs on to its next wait and ends there.
    void Stop();

private:
    friend class RoutineSystem;
    std::weak_ptr<RoutineSystem> system_;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// Timed routines and delayed calls of one world, reached by
// world.Get<RoutineSystem>(). Waiting routines resume in the frame's routine
// phase (after the frame hooks, before the tweens), EndOfFrame waits after
// the late-frame hooks, in the order the routines were started. A routine
// awaiting a tween goes on right after the tween update that ended it.
//
// Each routine may be owned by a scene object or a component: once the owner
// is destroyed the routine is cancelled (its frame destroyed, never resumed),
// at its current wait. An exception escaping a routine is logged and ends
// that routine only.
class RoutineSystem : public WorldSystem {
public:
    static constexpr int kOrder = 100;

    explicit RoutineSystem(World& world);
    ~RoutineSystem() override;

    // Runs the routine now up to its first wait.
    RoutineHandle Start(LifeLink owner, Routine routine);
    RoutineHandle Start(Routine routine) { return Start(LifeLink{}, std::move(routine)); }
    // Starts the body; the value arrives in routine.Result(), so keep `routine`.
    template <class T>
    RoutineHandle Start(LifeLink owner, RoutineOf<T>& routine) {
        return Start(owner, std::move(routine.Body()));
    }

    // Calls fn once after `seconds` of scaled (or unscaled) time, in the
    // routine phase of a later frame; dropped when the owner is destroyed.
    RoutineHandle CallAfter(LifeLink owner, double seconds, std::function<void()> fn);
    RoutineHandle CallAfterUnscaled(LifeLink owner, double seconds, std::function<void()> fn);

    // Stops every routine and delayed call owned by this object.
    int StopOwnedBy(const Object& owner);
    void StopAll();
    int RunningCount() const { return running_; }

    void OnAfterFrameHooks() override;
    void OnBeforeDestroy() override;

    // Called by TweenSystem after its update, so that a routine awaiting a
    // tween goes on in the frame the tween ended, not one frame later.
    void ResumeTweenWaits();
    // Used by the awaitables of Routine.
    void Park(routinedetail::Record& record, WaitRequest request, std::coroutine_handle<> leaf);

private:
    friend class RoutineHandle;
    using Record = routinedetail::Record;
    enum class PassKind : uint8_t { Routines, TweenWaits, EndOfFrame };

    RoutineHandle Add(LifeLink owner, Routine routine, std::function<void()> call, WaitRequest wait);
    Record* Resolve(const RoutineHandle& handle);
    bool Ready(const Record& r, uint64_t passSerial, PassKind kind) const;
    void Resume(Record& r);
    void AfterRun(Record& r);
    void End(Record& r);
    void Pass(PassKind kind);

    World& world_;
    std::shared_ptr<int> token_;
    std::vector<std::unique_ptr<Record>> records_;
    std::vector<uint32_t> free_;
    uint64_t serial_ = 0;
    int running_ = 0;
};

}  // namespace engine
