/*
 * Runs the tweens and sequences of a world out of a pool of reusable slots. Once a frame the root
 * list is walked: each running slot has its delay and time advanced, its eased value applied and
 * its callbacks fired, and a sequence passes the time on to its items. Callbacks may kill or make
 * tweens at nearly any point, so the code tests a slot's state again after running one. Ending a
 * tween marks its slot dead and queues it; the slot is cleaned and reused only when the outermost
 * DepthGuard closes. Handles find a slot by index and generation, so one to an ended tween
 * resolves to nothing.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/tween/TweenSlot.h"
#include "engine/tween/TweenTargets.h"

namespace engine {

using tweendetail::kNoSlot;
using tweendetail::Slot;

namespace {

// Frame deltas are floats; a tween must not miss its end by a rounding error.
constexpr double kSlack = 1e-6;
// A loop far shorter than a frame: only the last loops of a frame are played out.
constexpr int kMaxLoopsPerUpdate = 3;

void RunCallback(Slot& s, TweenCallback& callback) {
    if (s.state == Slot::State::Free) return;
    // Called from a local, so that a callback may replace itself; moving a
    // std::function never allocates.
    TweenCallback running = std::move(callback);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly. While the
    // callback runs its hook is empty, so Fire cannot start it a second time from within itself.
    callback = nullptr;
    // An exception stops here: it must not cut short the walk over the other tweens.
    try {
        running();
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in tween callback") + (s.id.empty() ? "" : " of '" + s.id + "'") +
                   ": " + e.what());
    } catch (...) {
        Log::Error("exception in tween callback: unknown exception");
    }
    // The callback goes back for later loops and frames, unless it installed a successor or its
    // slot has been freed.
    if (!callback && s.state != Slot::State::Free) callback = std::move(running);
}

// Most tweens of a game ease with the default curve or none: those skip the
// lookup of the curve.
float Eased(Ease ease, float t) {
    if (ease == Ease::OutQuad) return Easing::OutQuad(t);
    if (ease == Ease::Linear) return t;
    return Easing::Evaluate(ease, t);
}

}  // namespace

// Most hooks are empty: checking that needs no call.
inline void TweenSystem::Fire(Slot& s, TweenCallback& callback) {
    if (callback) RunCallback(s, callback);
}

TweenSystem::DepthGuard::DepthGuard(TweenSystem& s) : system(s) {
    ++system.callDepth_;
}
TweenSystem::DepthGuard::~DepthGuard() {
    // Guards nest, and just the outermost one recycles slots. Until then a Slot& held further up
    // the stack keeps its tween, even if a callback kills it.
    if (--system.callDepth_ == 0) system.FlushReleases();
}

TweenSystem::TweenSystem(World& world) : world_(world), token_(std::make_shared<int>(0)) {
    SetCapacity(tweenCapacity_, sequenceCapacity_);
}

TweenSystem::~TweenSystem() {
    // Callbacks destroyed with the slots may hold handles: they must reach nothing.
    token_.reset();
}

// --- slots ---

void TweenSystem::Reserve(size_t slots) {
    // Grows the pool and never shrinks it. Slots are allocated one by one, so a Slot& stays valid
    // when a callback makes tweens and slots_ itself moves.
    slots_.reserve(slots);
    free_.reserve(slots);
    roots_.reserve(slots);
    pendingRelease_.reserve(slots);
    while (slots_.size() < slots) {
        auto index = static_cast<uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<Slot>());
        slots_.back()->index = index;
        free_.push_back(index);
    }
}

void TweenSystem::SetCapacity(int tweens, int sequences) {
    tweenCapacity_ = std::max(1, tweens);
    sequenceCapacity_ = std::max(1, sequences);
    Reserve(static_cast<size_t>(tweenCapacity_) + static_cast<size_t>(sequenceCapacity_));
}

void TweenSystem::CountActive(bool sequence, int delta) {
    int& count = sequence ? activeSequences_ : activeTweens_;
    int& capacity = sequence ? sequenceCapacity_ : tweenCapacity_;
    count += delta;
    // Only going above the capacity raises it. With room for 200 tweens, the 201st makes it 400
    // and adds the slots to match.
    if (delta <= 0 || count <= capacity) return;
    capacity *= 2;
    Log::Warning(std::string(sequence ? "sequence" : "tween") +
                 " capacity exceeded: " + std::to_string(count) + (sequence ? " sequences" : " tweens") +
                 " running, capacity raised to " + std::to_string(capacity));
    Reserve(static_cast<size_t>(tweenCapacity_) + static_cast<size_t>(sequenceCapacity_));
}

uint32_t TweenSystem::Acquire(bool sequence) {
    CountActive(sequence, +1);
    // Finish lowers the active count before its slot is free again, so the free list can run dry
    // below capacity while releases are pending.
    if (free_.empty()) Reserve(slots_.size() + 1);
    uint32_t index = free_.back();
    free_.pop_back();
    Slot& s = *slots_[index];
    s.state = Slot::State::Active;
    s.sequence = sequence;
    s.ease = sequence ? Ease::Linear : defaultEase_;
    s.createdFrame = world_.GetTime().FrameCount();
    // A slot freed and reused between two updates may still be listed from its previous tween. A
    // second entry would advance the new tween twice a frame.
    if (!s.inRoots) {
        s.inRoots = true;
        roots_.push_back(index);
    }
    return index;
}

// Ends a tween or sequence once; further calls do nothing. The caller must hold a DepthGuard,
// since the queued slot is recycled when that closes.
void TweenSystem::Finish(uint32_t index, bool callbacks) {
    Slot& s = *slots_[index];
    if (s.state != Slot::State::Active) return;
    s.state = Slot::State::Dead;
    // Handles go stale before OnKill runs, so a callback that kills its own tween through a handle
    // reaches nothing.
    ++s.generation;
    ++finished_;
    CountActive(s.sequence, -1);
    if (s.sequence) KillItems(s);
    pendingRelease_.push_back(index);
    if (callbacks) Fire(s, s.onKill);
}

void TweenSystem::KillItems(Slot& s) {
    // Finish calls back here for an item that is itself a sequence, so nested timelines end too.
    // Items get no OnKill.
    for (auto& item : s.items)
        if (item.child != kNoSlot) Finish(item.child, false);
}

void TweenSystem::FlushReleases() {
    // Destroying callbacks may run code that kills or makes tweens; the slot
    // joins the free list only once it is clean.
    while (!pendingRelease_.empty()) {
        // The index leaves the queue before any callback is destroyed. Code run by that
        // destruction can open and close a guard of its own, which flushes again and must not meet
        // this slot.
        uint32_t index = pendingRelease_.back();
        pendingRelease_.pop_back();
        Slot& s = *slots_[index];
        s.onStart = nullptr;
        s.onUpdate = nullptr;
        s.onStepComplete = nullptr;
        s.onComplete = nullptr;
        s.onKill = nullptr;
        s.target.reset();
        s.items.clear();
        tweendetail::Relink(s, {});
        s.id.clear();
        s.captured = s.started = s.complete = s.paused = false;
        s.unscaled = s.relative = s.from = false;
        s.loopType = LoopType::Restart;
        s.loops = 1;
        s.delay = s.duration = 0;
        s.delayElapsed = 0;
        s.elapsed = -1;
        s.completedLoops = 0;
        s.parent = kNoSlot;
        s.lastAppendAt = 0;
        s.state = Slot::State::Free;
        free_.push_back(index);
    }
}

TweenRef TweenSystem::Handle(uint32_t index) const {
    TweenRef ref;
    // An aliasing pointer: it points at the system but shares ownership with token_. Resetting
    // token_ thus expires every handle, though the system is not itself owned by a shared_ptr.
    ref.system_ = std::shared_ptr<TweenSystem>(token_, const_cast<TweenSystem*>(this));
    ref.index_ = index;
    ref.generation_ = slots_[index]->generation;
    return ref;
}

Slot* TweenSystem::Resolve(const TweenRef& ref) const {
    // A default-made handle locks to null, which differs from this, so it is refused here too.
    if (ref.system_.lock().get() != this || ref.index_ >= slots_.size()) return nullptr;
    Slot* s = slots_[ref.index_].get();
    return s->generation == ref.generation_ && s->state == Slot::State::Active ? s : nullptr;
}

// --- playback ---

void TweenSystem::Begin(Slot& s) {
    // Set before OnStart runs, so a callback that completes its own tween does not begin it again.
    // Start values are read after the delay, unless captured is already set.
    s.started = true;
    if (!s.captured && s.target && s.target->Alive()) s.target->Capture(s.relative, s.from);
    s.captured = true;
    Fire(s, s.onStart);
}

inline void TweenSystem::ApplyTweener(Slot& s, int loop, double position, bool aliveKnown) {
    if (!s.target || (!aliveKnown && !s.target->Alive())) return;
    // Progress is mirrored before easing, so a backward yoyo loop retraces the same curve: a
    // quarter into loop 1, t is 0.75. A zero duration counts as the end.
    double t = s.duration > 0 ? std::clamp(position / s.duration, 0.0, 1.0) : 1.0;
    if (s.loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    int increments = s.loopType == LoopType::Incremental ? loop : 0;
    s.target->Apply(Eased(s.ease, static_cast<float>(t)), increments);
}

void TweenSystem::Locate(const Slot& s, double elapsed, double total, int& loop, double& position) {
    // The very end belongs to the last loop, not to the start of one more. With a duration of 2
    // and 3 loops, 6 gives loop 2 at position 2, while 4 gives loop 2 at position 0. The division
    // below needs a duration above 0.
    if (elapsed >= total) {
        loop = std::max(1, s.loops) - 1;
        position = s.duration;
        return;
    }
    loop = static_cast<int>(std::floor(elapsed / s.duration));
    position = elapsed - static_cast<double>(loop) * s.duration;
}

// Rewinds the items for another forward loop; otherwise Goto would take an item still at its end
// for one with nothing to do. Started and captured stay set, so OnStart does not run again and the
// first start values are kept.
void TweenSystem::ResetItems(Slot& s) {
    for (auto& item : s.items) {
        if (item.child == kNoSlot) continue;
        Slot& c = *slots_[item.child];
        c.elapsed = -1;
        c.completedLoops = 0;
        c.complete = false;
        if (c.sequence) ResetItems(c);
    }
}

// Plays one loop from `from` to `to`, both measured from that loop's start. A negative `from`
// means the loop has not begun, which lets callbacks at time 0 fire.
void TweenSystem::PlaySequence(Slot& s, double from, double to, int loop) {
    // In a backward loop of a yoyo the timeline runs from its end to its start.
    const bool mirrored = s.loopType == LoopType::Yoyo && loop % 2 == 1;
    const double d = s.duration;
    // In a timeline of 3 s, going from 1 to 2 in a backward loop means playing it from 2 down to
    // 1.
    if (mirrored) {
        from = from < 0 ? d : d - from;
        to = d - to;
    }
    if (to >= from) {
        for (size_t k = 0; k < s.items.size() && s.state == Slot::State::Active; ++k) {
            const auto& item = s.items[k];
            if (item.child == kNoSlot) {
                // The start is excluded and the end included, so a callback at 1.0 fires in the
                // step 0.9 to 1.0 and not again in 1.0 to 1.1.
                if (item.at > from && item.at <= to) Fire(s, s.items[k].callback);
                continue;
            }
            // Items the step touches or jumps over are played, the latter to their end: an item at
            // 1 with length 2 gets 2 when the step reaches 3.5.
            if (item.at > to || item.at + item.length < from) continue;
            if (slots_[item.child]->state == Slot::State::Active)
                Goto(item.child, std::min(to - item.at, item.length));
        }
    } else {
        // Going backwards the items run in reverse order, so where two animate the same value the
        // earlier one has the last word. Items passed completely are clamped to 0, their start.
        // Callbacks are skipped.
        for (size_t k = s.items.size(); k-- > 0 && s.state == Slot::State::Active;) {
            const auto& item = s.items[k];
            if (item.child == kNoSlot || item.at > from || item.at + item.length < to) continue;
            if (slots_[item.child]->state == Slot::State::Active)
                Goto(item.child, std::clamp(to - item.at, 0.0, item.length));
        }
    }
}

// Splits a step into the loops it crosses. Prev is -1 on the first update, which leaves fromPos
// before the start.
void TweenSystem::PlaySequenceLoops(Slot& s, double prev, double to, double total) {
    int fromLoop = 0, toLoop = 0;
    double fromPos = -1, toPos = 0;
    if (prev >= 0) Locate(s, prev, total, fromLoop, fromPos);
    Locate(s, to, total, toLoop, toPos);
    if (to >= prev) {
        // After a long frame from loop 0 to loop 9, just loops 7, 8 and 9 are played.
        const int first = std::max(fromLoop, toLoop - kMaxLoopsPerUpdate + 1);
        for (int loop = first; loop <= toLoop && s.state == Slot::State::Active; ++loop) {
            // A yoyo loop starts where the previous one left the items, so they are not rewound.
            if (loop != fromLoop && s.loopType != LoopType::Yoyo) ResetItems(s);
            const double a = loop == fromLoop ? fromPos : -1;
            const double b = loop == toLoop ? toPos : s.duration;
            PlaySequence(s, a, b, loop);
            if (loop < toLoop && s.state == Slot::State::Active) {
                // The count is raised before the callback, which can then read it. The end of the
                // final loop is announced by Goto.
                s.completedLoops = loop + 1;
                Fire(s, s.onStepComplete);
            }
        }
        return;
    }
    // Time runs backwards here when this sequence is an item of one that is playing backwards.
    // Loops are unwound without OnStepComplete.
    for (int loop = fromLoop; loop >= toLoop && s.state == Slot::State::Active; --loop) {
        const double a = loop == fromLoop ? fromPos : s.duration;
        const double b = loop == toLoop ? toPos : 0;
        PlaySequence(s, a, b, loop);
    }
}

// Moves a slot to an absolute position over all its loops and fires the hooks due on the way.
// Roots come from UpdateRoot or KillSlot, sequence items from PlaySequence, which may also move
// them back.
void TweenSystem::Goto(uint32_t index, double elapsed, bool targetAlive) {
    Slot& s = *slots_[index];
    const bool root = s.parent == kNoSlot;
    const double prev = s.elapsed;
    // OnStart may end the target: only a started tween runs no code before it is applied.
    const bool aliveKnown = targetAlive && s.started;
    if (!s.started) {
        Begin(s);
        if (s.state != Slot::State::Active) return;
    } else if (elapsed == prev || (s.duration <= 0 && s.complete)) {
        return;
    }

    const int loops = s.loops < 0 ? -1 : std::max(1, s.loops);
    if (s.duration <= 0) {
        // Nothing to play: land on the end at once, however many loops.
        s.elapsed = 0;
        if (s.sequence)
            PlaySequence(s, -1, 0, 0);
        else
            ApplyTweener(s, std::max(1, loops) - 1, 0, aliveKnown);
        if (s.state != Slot::State::Active) return;
        s.completedLoops = std::max(1, loops);
        Fire(s, s.onUpdate);
        if (s.state == Slot::State::Active) Fire(s, s.onStepComplete);
    } else {
        const double total = loops < 0 ? std::numeric_limits<double>::infinity() : double(s.duration) * loops;
        double to = std::clamp(elapsed, 0.0, total);
        // Snaps to the end when less than kSlack remains. An endless tween has an infinite total
        // and never gets there.
        if (total - to < kSlack) to = total;
        const int before = s.completedLoops;
        // `to` is not negative, so truncating is flooring; the loop it is in
        // is also the number of loops done (Locate, worked out once).
        const int reached = to >= total ? loops : static_cast<int>(to / s.duration);
        if (s.sequence) {
            PlaySequenceLoops(s, prev, to, total);
        } else if (to >= total) {
            // At the end `reached` equals the loop count, one past the last loop, so the last loop
            // is applied at full length. A yoyo of 2 loops ends back on its start value.
            ApplyTweener(s, std::max(1, s.loops) - 1, s.duration, aliveKnown);
        } else {
            ApplyTweener(s, reached, to - static_cast<double>(reached) * s.duration, aliveKnown);
        }
        // Applying a value can run code that kills the tween. The new position is stored before
        // OnUpdate, so the callback's queries see it.
        if (s.state != Slot::State::Active) return;
        const bool reachedEnd = to >= total && !s.complete;
        s.elapsed = to;
        s.completedLoops = reached;
        Fire(s, s.onUpdate);
        if (s.sequence) {
            // The sequence announced the ends of its inner loops on the way.
            if (reachedEnd) Fire(s, s.onStepComplete);
        } else {
            // Crossing 5 loops in one update fires this 3 times, though completedLoops rises by 5.
            for (int k = before; k < s.completedLoops && k < before + kMaxLoopsPerUpdate; ++k) {
                if (s.state != Slot::State::Active) return;
                Fire(s, s.onStepComplete);
            }
        }
        if (to < total) {
            // A backward loop can take a sequence item off its end; clearing the flag lets it
            // complete again later.
            s.complete = false;
            return;
        }
        if (!reachedEnd) return;
    }
    if (s.state != Slot::State::Active) return;
    s.complete = true;
    Fire(s, s.onComplete);
    // Items stay active after completing, since the sequence may loop or play them backwards; they
    // finish along with it.
    if (root) Finish(index, true);
}

inline void TweenSystem::UpdateRoot(uint32_t index, double dt, int64_t frame) {
    Slot& s = *slots_[index];
    if (s.link.Ended()) {
        // Once freed, the object may not be touched, not even by OnKill.
        Finish(index, !s.link.Freed());
        return;
    }
    // With the animated object gone there is nothing to apply, and the tween ends without OnKill.
    if (s.target && !s.target->Alive()) {
        Finish(index, false);
        return;
    }
    if (s.paused) return;
    // A tween made in this frame still gets its update, which starts it and reads its values, but
    // no time passes for it.
    if (s.createdFrame == frame) dt = 0;
    if (!s.started && s.delayElapsed < s.delay) {
        s.delayElapsed += dt;
        if (s.delayElapsed + kSlack < s.delay) return;
        // Time beyond the delay goes into playing: with a delay of 0.5 and 0.51 waited, the tween
        // starts at 0.01.
        dt = std::max(0.0, s.delayElapsed - s.delay);
    }
    const double elapsed = std::max(0.0, s.elapsed) + dt;
    if (s.started && !s.sequence && s.loops == 1 && s.duration > 0 && elapsed >= 0 &&
        double(s.duration) - elapsed >= kSlack) {
        // Most tweens of a frame are here, within their only loop: what Goto
        // does for them, without its tests for ends, loops and sequences (no
        // loop is completed in there).
        if (elapsed == s.elapsed) return;
        ApplyTweener(s, 0, elapsed, true);
        if (s.state != Slot::State::Active) return;
        s.elapsed = elapsed;
        s.completedLoops = 0;
        Fire(s, s.onUpdate);
        s.complete = false;
        return;
    }
    Goto(index, elapsed, true);
}

void TweenSystem::OnAfterFrameHooks() {
    const uint64_t finishedBefore = finished_;
    {
        DepthGuard guard(*this);
        const Time& time = world_.GetTime();
        const double scaled = time.Delta(), unscaled = time.UnscaledDelta();
        const int64_t frame = time.FrameCount();
        // Tweens made by callbacks during the walk are appended and updated in it.
        for (size_t k = 0; k < roots_.size(); ++k) {
            const uint32_t index = roots_[k];
            const Slot& s = *slots_[index];
            if (s.state != Slot::State::Active || s.parent != kNoSlot) continue;
            UpdateRoot(index, s.unscaled ? unscaled : scaled, frame);
        }
        // Entries leave the list only here, so indices hold during the walk. Besides ended tweens,
        // this drops those that have joined a sequence.
        std::erase_if(roots_, [this](uint32_t index) {
            Slot& s = *slots_[index];
            if (s.state == Slot::State::Active && s.parent == kNoSlot) return false;
            s.inRoots = false;
            return true;
        });
    }
    // The guard has closed by now, so ended slots are already reusable when the waiting routines
    // resume.
    if (finished_ != finishedBefore)
        if (auto* routines = world_.Find<RoutineSystem>()) routines->ResumeTweenWaits();
}

void TweenSystem::OnBeforeDestroy() {
    // Objects destroyed after the tween update still exist until the frame
    // ends: their linked tweens get OnKill while it is safe to touch them.
    DepthGuard guard(*this);
    for (size_t k = 0; k < roots_.size(); ++k) {
        const uint32_t index = roots_[k];
        const Slot& s = *slots_[index];
        if (s.state == Slot::State::Active && s.parent == kNoSlot && s.link.Ended())
            Finish(index, !s.link.Freed());
    }
}

// --- control ---

void TweenSystem::KillSlot(uint32_t index, bool complete) {
    // The guard keeps the slot from being recycled between Goto and the state check at the end.
    DepthGuard guard(*this);
    Slot& s = *slots_[index];
    if (!complete) {
        Finish(index, true);
        return;
    }
    // An endless tween completes at the end of the loop it is in.
    if (s.loops < 0) s.loops = s.completedLoops + 1;
    s.delayElapsed = s.delay;
    s.paused = false;
    Goto(index, double(s.duration) * std::max(1, s.loops));
    // Goto ends only roots, and returns early when the tween already stands at its end, so the
    // slot may still be active.
    if (s.state == Slot::State::Active) Finish(index, true);
}

template <class Match>
int TweenSystem::KillWhere(bool complete, const Match& match) {
    DepthGuard guard(*this);
    int killed = 0;
    // Entries appended by callbacks lie past n and are left out, so KillAll ends even if each
    // OnKill makes a new tween.
    const size_t n = roots_.size();
    for (size_t k = 0; k < n; ++k) {
        const uint32_t index = roots_[k];
        const Slot& s = *slots_[index];
        if (s.state != Slot::State::Active || s.parent != kNoSlot || !match(s)) continue;
        KillSlot(index, complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::Kill(std::string_view id, bool complete) {
    return KillWhere(complete, [id](const Slot& s) { return s.id == id; });
}

int TweenSystem::KillLinkedTo(const Object& object, bool complete) {
    // A quick way out of the walk. The count includes sequence items and slots awaiting release,
    // so a count above 0 does not promise a match.
    if (object.Life()->tweenLinks == 0) return 0;
    return KillWhere(complete, [&object](const Slot& s) { return s.link.Target() == &object; });
}

void TweenSystem::KillAll(bool complete) {
    KillWhere(complete, [](const Slot&) { return true; });
}

// Paused and delayed tweens count as well; items of a sequence do not.
bool TweenSystem::IsTweening(std::string_view id) const {
    for (uint32_t index : roots_) {
        const Slot& s = *slots_[index];
        if (s.state == Slot::State::Active && s.parent == kNoSlot && s.id == id) return true;
    }
    return false;
}

void TweenSystem::AddItem(const TweenRef& sequence, Placement placement, double at, const TweenRef* tween,
                          TweenCallback callback) {
    Slot* s = Resolve(sequence);
    if (!s || !s->sequence) {
        Log::Error("cannot add to a sequence that is no longer active");
        return;
    }
    if (s->started) {
        Log::Error("cannot add to a sequence that has started playing");
        return;
    }
    // Append and Join ignore the given time. The duration is the current end, so an inserted item
    // reaching past it moves the next Append too.
    if (placement == Placement::Append) at = s->duration;
    if (placement == Placement::Join) at = s->lastAppendAt;
    at = std::max(0.0, at);

    tweendetail::Item item;
    item.at = at;
    if (tween) {
        Slot* c = Resolve(*tween);
        if (!c) {
            Log::Error("cannot add an inactive tween to a sequence");
            return;
        }
        if (c == s || c->parent != kNoSlot || c->started) {
            Log::Error(c == s       ? "cannot add a sequence to itself"
                       : c->started ? "cannot add a tween that has started playing to a sequence"
                                    : "cannot add a tween to a second sequence");
            return;
        }
        if (c->loops < 0) {
            Log::Warning("an endlessly looping tween in a sequence plays once");
            c->loops = 1;
        }
        // The item's own delay becomes its place on the timeline.
        item.at = at + c->delay;
        // A tween with delay 0.5, duration 1 and 2 loops, appended to a 3 s sequence, gets place
        // 3.5 and length 2, and the sequence grows to 5.5.
        item.length = double(c->duration) * std::max(1, c->loops);
        c->delay = 0;
        // From here on the walks over roots_ pass the tween by, and time reaches it through the
        // sequence.
        c->parent = s->index;
        item.child = c->index;
    } else {
        item.callback = std::move(callback);
    }
    // The place before the item's own delay is kept, so a following Join starts at 3 in that
    // example, not at 3.5.
    if (placement == Placement::Append) s->lastAppendAt = at;
    s->duration = static_cast<float>(std::max<double>(s->duration, item.at + item.length));
    // Items stay sorted by time, and equal times keep the order of adding, so of two items at the
    // same time the later added one plays second.
    auto pos = std::upper_bound(s->items.begin(), s->items.end(), item.at,
                                [](double t, const tweendetail::Item& i) { return t < i.at; });
    s->items.insert(pos, std::move(item));
}

void TweenSystem::AddInterval(const TweenRef& sequence, double seconds) {
    Slot* s = Resolve(sequence);
    if (!s || !s->sequence || s->started) {
        Log::Error("cannot add to a sequence that has started playing or is no longer active");
        return;
    }
    // An interval adds no item, just length. After a 1 s interval on a 2 s sequence, Join places
    // at 2 and Append at 3.
    s->lastAppendAt = s->duration;
    s->duration += static_cast<float>(std::max(0.0, seconds));
}

}  // namespace engine
