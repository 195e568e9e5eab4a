/*
 * Keeps a pool of records, one per live routine or delayed call, and runs each one when its wait
 * is met. Add fills a record, Park notes what it waits for, and a Pass over the pool asks Ready
 * and then calls Resume. AfterRun or End closes the record once its code finishes, fails or is
 * cancelled. Handles name a record by index and generation, so a stale handle does not reach the
 * next user of the slot. Stopping code that is on the stack only sets stopRequested; the record
 * ends once control returns.
 */
#include "engine/routines/RoutineSystem.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {

namespace routinedetail {

// Held by unique_ptr, so its address survives growth of records_. The promise keeps a pointer to
// it, and Pass and Resume hold references while running code may start more routines.
struct Record {
    RoutineSystem* system = nullptr;
    uint32_t index = 0;
    // Starts at 1, so a default handle, whose generation is 0, never matches a fresh record.
    uint32_t generation = 1;
    bool inUse = false;
    bool executing = false;  // its code is on the stack: it cannot be destroyed now
    bool stopRequested = false;
    bool waiting = false;
    LifeLink owner;
    Routine routine;
    std::function<void()> call;  // a delayed call instead of a routine
    WaitRequest wait;
    double target = 0;    // clock reading at which a time wait ends
    int64_t frame = 0;    // frame in which the wait began
    uint64_t serial = 0;  // order in which waits began
    std::coroutine_handle<> leaf;
};

}  // namespace routinedetail

namespace {

// Frame deltas are floats summed into a double clock; a wait must not miss its
// frame by a rounding error.
constexpr double kTimeSlack = 1e-6;

}  // namespace

// An empty condition or a null load counts as met, so such a wait cannot hang. Time and frame
// kinds answer false here because they need the clock, which Ready compares itself.
bool WaitRequest::AlreadyMet() const {
    switch (kind) {
        case Kind::Condition:
            return !condition || condition();
        case Kind::Tween:
            return !tween.IsActive();
        case Kind::Load:
            return !load || load->IsDone();
        default:
            return false;
    }
}

WaitRequest Wait::Until(std::function<bool()> condition) {
    WaitRequest r;
    r.kind = WaitRequest::Kind::Condition;
    r.condition = std::move(condition);
    return r;
}

WaitRequest Wait::For(const TweenRef& tween) {
    WaitRequest r;
    r.kind = WaitRequest::Kind::Tween;
    r.tween = tween;
    return r;
}

WaitRequest Wait::For(std::shared_ptr<AsyncLoad> load) {
    WaitRequest r;
    r.kind = WaitRequest::Kind::Load;
    r.load = std::move(load);
    return r;
}

void Routine::promise_type::WaitAwaiter::await_suspend(Handle h) {
    // The promise must know its record before the body first awaits; Start sets it ahead of the
    // first Resume. The handle parked is that of the coroutine that awaited, and this is the one
    // resumed later.
    routinedetail::Record* record = h.promise().record;
    record->system->Park(*record, std::move(request), h);
}

// --- handles ---

bool RoutineHandle::IsRunning() const {
    auto system = system_.lock();
    return system && system->Resolve(*this) != nullptr;
}

void RoutineHandle::Stop() {
    auto system = system_.lock();
    if (!system) return;
    if (routinedetail::Record* r = system->Resolve(*this)) {
        // A frame cannot be destroyed while its own code runs, so a routine stopping itself is
        // only flagged here and AfterRun ends it.
        if (r->executing)
            r->stopRequested = true;
        else
            system->End(*r);
    }
}

// --- system ---

RoutineSystem::RoutineSystem(World& world) : world_(world), token_(std::make_shared<int>(0)) {}

RoutineSystem::~RoutineSystem() {
    // Handles and awaiters reached from destroyed frames must find nothing.
    token_.reset();
    // The size is read again each turn, since destructors run by End may change the pool.
    for (size_t i = 0; i < records_.size(); ++i)
        if (records_[i]->inUse) End(*records_[i]);
}

RoutineSystem::Record* RoutineSystem::Resolve(const RoutineHandle& handle) {
    if (handle.index_ >= records_.size()) return nullptr;
    Record* r = records_[handle.index_].get();
    // Example: a handle holds index 3, generation 1. End raises the record to 2, so the handle
    // resolves to null even after slot 3 is in use again.
    return r->inUse && r->generation == handle.generation_ ? r : nullptr;
}

RoutineHandle RoutineSystem::Add(LifeLink owner, Routine routine, std::function<void()> call,
                                 WaitRequest wait) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.push_back(std::make_unique<Record>());
        records_.back()->index = index;
        records_.back()->system = this;
    }
    Record& r = *records_[index];
    r.inUse = true;
    r.owner = std::move(owner);
    r.routine = std::move(routine);
    r.call = std::move(call);
    ++running_;
    // Only a delayed call is parked here. A routine parks itself when its body reaches an await.
    if (r.call) Park(r, std::move(wait), {});

    RoutineHandle handle;
    // Shares the token's reference count but points at the system: handles expire when token_ is
    // reset, and they never own the system.
    handle.system_ = std::shared_ptr<RoutineSystem>(token_, this);
    handle.index_ = index;
    handle.generation_ = r.generation;
    return handle;
}

RoutineHandle RoutineSystem::Start(LifeLink owner, Routine routine) {
    // Starting on an object that is already being destroyed is the same as
    // starting and being cancelled at once.
    if (routine.Done() || owner.Ended()) return {};
    // Taken before the move below leaves the parameter empty.
    Routine::Handle h = routine.handle_;
    RoutineHandle handle = Add(std::move(owner), std::move(routine), {}, {});
    Record& r = *records_[handle.index_];
    h.promise().record = &r;
    r.leaf = h;
    // The body may run to its end in here. The record is then already closed and the returned
    // handle reports not running.
    Resume(r);
    return handle;
}

RoutineHandle RoutineSystem::CallAfter(LifeLink owner, double seconds, std::function<void()> fn) {
    if (!fn || owner.Ended()) return {};
    // Even with zero seconds the call waits for a later frame, because Ready demands one for time
    // waits.
    return Add(std::move(owner), {}, std::move(fn), Wait::Seconds(seconds));
}

RoutineHandle RoutineSystem::CallAfterUnscaled(LifeLink owner, double seconds, std::function<void()> fn) {
    if (!fn || owner.Ended()) return {};
    return Add(std::move(owner), {}, std::move(fn), Wait::UnscaledSeconds(seconds));
}

int RoutineSystem::StopOwnedBy(const Object& owner) {
    int stopped = 0;
    for (size_t i = 0; i < records_.size(); ++i) {
        Record& r = *records_[i];
        // Records already flagged are skipped, so a repeated call does not count them twice.
        if (!r.inUse || r.stopRequested || r.owner.Target() != &owner) continue;
        ++stopped;
        if (r.executing)
            r.stopRequested = true;
        else
            End(r);
    }
    return stopped;
}

void RoutineSystem::StopAll() {
    for (size_t i = 0; i < records_.size(); ++i) {
        Record& r = *records_[i];
        if (!r.inUse) continue;
        if (r.executing)
            r.stopRequested = true;
        else
            End(r);
    }
}

void RoutineSystem::Park(Record& r, WaitRequest request, std::coroutine_handle<> leaf) {
    const Time& time = world_.GetTime();
    r.wait = std::move(request);
    r.waiting = true;
    r.leaf = leaf;
    r.frame = time.FrameCount();
    // Incremented first, so a wait begun during a pass has a serial above that pass's passSerial.
    r.serial = ++serial_;
    if (r.wait.kind == WaitRequest::Kind::ScaledTime)
        r.target = time.Now() + r.wait.seconds;
    else if (r.wait.kind == WaitRequest::Kind::UnscaledTime)
        r.target = time.UnscaledNow() + r.wait.seconds;
}

// The serial limit keeps a routine from running twice in one pass: with passSerial 7, a routine
// that resumes and waits again gets serial 8 and is left for the next pass. Time and next-frame
// waits need no such limit, as laterFrame already excludes waits begun in this frame.
bool RoutineSystem::Ready(const Record& r, uint64_t passSerial, PassKind kind) const {
    using Kind = WaitRequest::Kind;
    const Time& time = world_.GetTime();
    const bool laterFrame = r.frame < time.FrameCount();
    const Kind k = r.wait.kind;
    if (kind == PassKind::EndOfFrame) return k == Kind::EndOfFrame && r.serial <= passSerial;
    if (kind == PassKind::TweenWaits)
        return k == Kind::Tween && r.serial <= passSerial && r.wait.AlreadyMet();
    switch (k) {
        case Kind::ScaledTime:
            // Example: a wait of 0.5 begun at 10.0 has target 10.5. A clock that sums to
            // 10.4999995 still passes, since the slack lifts it to 10.5000005.
            return laterFrame && time.Now() + kTimeSlack >= r.target;
        case Kind::UnscaledTime:
            return laterFrame && time.UnscaledNow() + kTimeSlack >= r.target;
        case Kind::NextFrame:
            return laterFrame;
        case Kind::EndOfFrame:
            return false;
        default:
            // Conditions, loads and tweens may be met in the very frame the wait began, provided
            // it began before this pass.
            return r.serial <= passSerial && r.wait.AlreadyMet();
    }
}

void RoutineSystem::Resume(Record& r) {
    // Cleared before the code runs, so that AfterRun can tell from it whether the code parked
    // again.
    r.waiting = false;
    r.executing = true;
    if (r.call) {
        try {
            r.call();
        } catch (const std::exception& e) {
            Log::Error(std::string("exception in delayed call of '") + r.owner.Name() + "': " + e.what());
        } catch (...) {
            Log::Error(std::string("exception in delayed call of '") + r.owner.Name() +
                       "': unknown exception");
        }
        r.executing = false;
        End(r);
        return;
    }
    std::coroutine_handle<> leaf = r.leaf;
    // Cleared before resuming, because Park stores the next leaf during resume() and clearing
    // afterwards would lose it.
    r.leaf = {};
    leaf.resume();  // exceptions are caught by the promises
    r.executing = false;
    AfterRun(r);
}

void RoutineSystem::AfterRun(Record& r) {
    // Tested before the stop flag, so that an error is still logged when the routine was also
    // asked to stop.
    if (r.routine.Done()) {
        if (std::exception_ptr error = r.routine.handle_.promise().error) {
            std::string what = "unknown exception";
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            Log::Error(std::string("exception in routine of '") + r.owner.Name() + "': " + what);
        }
        End(r);
    } else if (r.stopRequested || r.owner.Ended() || !r.waiting) {
        // Not waiting means it suspended on something no system resumes.
        End(r);
    }
}

void RoutineSystem::End(Record& r) {
    // The generation moves first, so that code run by the frame's destructors
    // (a local handle's Stop, say) no longer reaches this record.
    ++r.generation;
    --running_;
    // Moved into locals so that the record is already reset when the destructors run.
    Routine dying = std::move(r.routine);
    std::function<void()> call = std::move(r.call);
    WaitRequest wait = std::move(r.wait);
    r.owner = {};
    r.waiting = false;
    r.stopRequested = false;
    r.leaf = {};
    dying = Routine{};
    call = nullptr;
    wait = WaitRequest{};
    // Released only after the frame is gone: a routine started by one of its destructors cannot be
    // given this slot while it is still being cleared.
    r.inUse = false;
    free_.push_back(r.index);
}

void RoutineSystem::Pass(PassKind kind) {
    const uint64_t passSerial = serial_;
    // Routines started during the pass land past the current end or in freed
    // slots; either way their waits began after passSerial and are left alone.
    for (size_t i = 0; i < records_.size(); ++i) {
        Record& r = *records_[i];
        if (!r.inUse || r.executing) continue;
        // Checked before Ready, so a condition is not evaluated once its owner has ended.
        if (r.stopRequested || r.owner.Ended()) {
            End(r);
            continue;
        }
        if (!r.waiting) continue;
        bool ready = false;
        try {
            // A condition is caller code and may throw; the failure ends this record and the pass
            // goes on.
            ready = Ready(r, passSerial, kind);
        } catch (const std::exception& e) {
            Log::Error(std::string("exception in wait condition of routine of '") + r.owner.Name() +
                       "': " + e.what());
            End(r);
            continue;
        }
        if (ready) Resume(r);
    }
}

void RoutineSystem::OnAfterFrameHooks() {
    Pass(PassKind::Routines);
}
// Looks at tween waits alone. A tween wait not met here is tested again by the routine pass.
void RoutineSystem::ResumeTweenWaits() {
    Pass(PassKind::TweenWaits);
}
void RoutineSystem::OnBeforeDestroy() {
    Pass(PassKind::EndOfFrame);
}

}  // namespace engine
