/*
 * Drives coroutines one world step at a time and reads a log of strings to see which parts of
 * their bodies ran, and in what order. Start runs a body at once up to its first wait that is not
 * already met, and the rest runs inside later calls of world.Step, so a log compared before any
 * step shows the immediate part alone. A routine can be ended through its handle, through its
 * owner or by itself; FrameMark then shows that its frame is gone. The remaining tests cover
 * nesting, exceptions, delayed calls and waits on conditions, tweens and scene loads.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routines/LifeLink.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/LogRecorder.h"

using namespace engine;

namespace {

class RoutineTest : public ::testing::Test {
protected:
    // Makes both systems before a test begins, so no test depends on which of them it happens to
    // touch first.
    RoutineTest() {
        world.Get<RoutineSystem>();
        world.Get<TweenSystem>();
    }
    RoutineSystem& Routines() { return world.Get<RoutineSystem>(); }

    std::vector<std::string> log;  // outlives the world, whose end destroys frames that write here
    World world;
};

// Leaves a mark when its frame is destroyed, so tests see cancellation.
struct FrameMark {
    std::vector<std::string>* log;
    // Runs when a suspended frame is destroyed, but also when the body simply ends. The mark alone
    // therefore does not prove a cancellation: tests also check that the line after the wait is
    // missing from the log.
    ~FrameMark() { log->push_back("frame destroyed"); }
};

// Takes a function and not a finished request, so that each round waits on a fresh one. The frame
// holds the log by reference, so the log must outlive the routine. With a count of 2, "tick 0" is
// written inside Start, "tick 1" in the first step and "done" in the second.
Routine Ticker(std::vector<std::string>& log, WaitRequest (*wait)(), int count) {
    for (int i = 0; i < count; ++i) {
        log.push_back("tick " + std::to_string(i));
        co_await wait();
    }
    log.push_back("done");
}

WaitRequest OneFrame() {
    return Wait::NextFrame();
}

Routine WaitSeconds(std::vector<std::string>& log, double seconds, bool unscaled) {
    co_await (unscaled ? Wait::UnscaledSeconds(seconds) : Wait::Seconds(seconds));
    log.push_back(unscaled ? "unscaled" : "scaled");
}

}  // namespace

TEST_F(RoutineTest, StartRunsToFirstWaitThenResumesEachFrame) {
    RoutineHandle h = Routines().Start(Ticker(log, OneFrame, 2));
    // No step has been made yet: this line comes from Start itself.
    EXPECT_EQ(log, std::vector<std::string>{"tick 0"});
    EXPECT_TRUE(h.IsRunning());
    world.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"tick 0", "tick 1"}));
    world.Step(0.1);
    EXPECT_EQ(log.back(), "done");
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, ScaledDelayPausesAtTimeScaleZeroWhileUnscaledGoesOn) {
    Routines().Start(WaitSeconds(log, 0.5, false));
    Routines().Start(WaitSeconds(log, 0.5, true));
    // Both delays have 0.25 s behind them after this step. At scale 0 the unscaled one reaches 0.5
    // s in the next step, while the scaled one stays at 0.25 s until the scale is back at 1. The
    // step lengths are exact in binary, so the sums carry no rounding error.
    world.Step(0.25);
    world.GetTime().SetScale(0);
    world.StepFrames(4, 0.25);
    EXPECT_EQ(log, std::vector<std::string>{"unscaled"});
    world.GetTime().SetScale(1);
    world.Step(0.125);
    EXPECT_EQ(log.size(), 1u);  // 0.375 s of game time so far
    world.Step(0.125);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled", "scaled"}));
}

TEST_F(RoutineTest, DelayEndsOnTheFrameThatReachesIt) {
    struct Case {
        double seconds;
        int frames;  // steps of 0.1 s until it resumes
    };
    // A delay of 0 still waits for the next frame. 0.35 s falls between two steps and ends on the
    // fourth, at 0.4 s, never early on the third.
    for (Case c : {Case{0, 1}, Case{0.1, 1}, Case{0.3, 3}, Case{0.35, 4}}) {
        // Each case gets a new world, so its clock starts from 0.
        World w;
        std::vector<std::string> out;
        w.Get<RoutineSystem>().Start(WaitSeconds(out, c.seconds, false));
        int frames = 0;
        // The bound turns a delay that never ends into a failed check instead of an endless loop.
        while (out.empty() && frames < 10) {
            w.Step(0.1);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << "delay " << c.seconds;
    }
}

TEST_F(RoutineTest, OwnerDestroyCancelsAtCurrentWait) {
    SceneObject* owner = world.CreateObject("owner");
    auto body = [](std::vector<std::string>& out) -> Routine {
        FrameMark mark{&out};
        co_await Wait::Seconds(1);
        out.push_back("resumed");
    };
    RoutineHandle h = Routines().Start(owner, body(log));
    world.Step(0.1);
    world.Destroy(owner);
    // Two seconds pass, well beyond the 1 s wait, so a routine that was still scheduled would have
    // logged "resumed".
    world.StepFrames(20, 0.1);
    EXPECT_EQ(log, std::vector<std::string>{"frame destroyed"});
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnerEndsAtItsNextWait) {
    SceneObject* owner = world.CreateObject("owner");
    auto body = [](World& w, SceneObject* self, std::vector<std::string>& out) -> Routine {
        FrameMark mark{&out};
        co_await Wait::NextFrame();
        // The body is running at this moment, so its frame cannot be freed under it. It goes on to
        // the next wait, and there the frame is destroyed in place of being suspended again.
        w.Destroy(self);
        out.push_back("after destroy");
        co_await Wait::NextFrame();
        out.push_back("never");
    };
    Routines().Start(owner, body(world, owner, log));
    world.StepFrames(3, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"after destroy", "frame destroyed"}));
    EXPECT_EQ(Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, ComponentOwnerAndStopThroughHandle) {
    SceneObject* o = world.CreateObject("o");
    struct Dummy : Component {};
    Dummy* c = o->AddComponent<Dummy>();
    RoutineHandle a = Routines().Start(c, Ticker(log, OneFrame, 100));
    RoutineHandle b = Routines().Start(o, Ticker(log, OneFrame, 100));
    // Ends the routine owned by the component alone. The other belongs to the object, which lives
    // on. The count of 100 keeps either from finishing by itself during the test.
    world.Destroy(c);
    world.Step(0.1);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
    b.Stop();
    EXPECT_FALSE(b.IsRunning());
    b.Stop();  // stale handles are harmless
    // A default handle refers to no routine: it must accept Stop and report that nothing runs.
    RoutineHandle none;
    none.Stop();
    EXPECT_FALSE(none.IsRunning());
}

// What ends a link, and when: an object, its children and its components
// end as soon as the object is destroyed, a component destroyed on its own
// ends alone, and a bare handle ends only once its object is freed.
TEST_F(RoutineTest, LinksEndWhenTheirObjectIsDestroyedAndABareHandleWhenFreed) {
    struct Dummy : Component {};
    SceneObject* parent = world.CreateObject("parent");
    SceneObject* child = world.CreateObject("child", parent);
    Dummy* childPart = child->AddComponent<Dummy>();
    SceneObject* other = world.CreateObject("other");
    Dummy* alone = other->AddComponent<Dummy>();
    struct Case {
        const char* name;
        LifeLink link;
        bool endsAtDestroy;
    };
    // The order matters, since rows 4 and 5, counted from 0, are read by index at the end.
    const std::vector<Case> cases = {
        {"destroyed object", LifeLink(parent), true},
        {"child of the destroyed object", LifeLink(child), true},
        {"component below the destroyed object", LifeLink(childPart), true},
        {"component destroyed on its own", LifeLink(alone), true},
        {"object of that component", LifeLink(other), false},
        {"bare handle of the destroyed object", LifeLink(parent->Life()), false},
        {"no object", LifeLink(nullptr), false},
    };
    for (const Case& c : cases) EXPECT_FALSE(c.link.Ended()) << c.name;
    world.Destroy(parent);
    world.Destroy(alone);
    // Read before any step, while the destroyed objects still wait to be freed. That gap is what
    // separates a link to an object from one to its bare handle.
    for (const Case& c : cases) EXPECT_EQ(c.link.Ended(), c.endsAtDestroy) << c.name;
    // The end of this frame frees the parent, so the bare handle ends now. The object that merely
    // lost a component goes on.
    world.Step(0.1);
    EXPECT_TRUE(cases[5].link.Ended()) << cases[5].name;
    EXPECT_FALSE(cases[4].link.Ended()) << cases[4].name;
}

TEST_F(RoutineTest, NestedRoutinesRunInOrderAndCancelTogether) {
    auto child = [](std::vector<std::string>& out, std::string name) -> Routine {
        FrameMark mark{&out};
        out.push_back(name + " start");
        co_await Wait::Seconds(0.2);
        out.push_back(name + " end");
    };
    // Captures are read through the lambda object and are not copied into the coroutine's frame,
    // so both lambdas must outlive the routines made from them.
    auto parent = [&](std::vector<std::string>& out) -> Routine {
        co_await child(out, "a");
        Routine b = child(out, "b");
        co_await b;
        out.push_back("parent end");
    };
    Routines().Start(parent(log));
    // "a" waits 0.2 s, which is two steps. In the second step it ends, its frame goes, and the
    // parent carries straight on into "b" without losing a frame.
    world.StepFrames(2, 0.1);
    std::vector<std::string> expected{"a start", "a end", "frame destroyed", "b start"};
    EXPECT_EQ(log, expected);
    world.StepFrames(2, 0.1);
    EXPECT_EQ(log.back(), "parent end");

    // Cancelling the root destroys the child's frame too.
    log.clear();
    SceneObject* owner = world.CreateObject("owner");
    Routines().Start(owner, parent(log));
    world.Destroy(owner);
    world.Step(0.1);
    // The parent has no mark of its own, so this one comes from the child, which was still in its
    // 0.2 s wait.
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "frame destroyed"}));
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
    testsupport::LogRecorder recorder;
    auto thrower = []() -> Routine {
        co_await Wait::NextFrame();
        throw std::runtime_error("bad wave");
    };
    auto catcher = [&](std::vector<std::string>& out) -> Routine {
        try {
            co_await thrower();
        } catch (const std::runtime_error& e) {
            out.push_back(std::string("caught ") + e.what());
        }
    };
    // The owner's name is part of the logged message checked below.
    SceneObject* owner = world.CreateObject("spawner");
    Routines().Start(owner, thrower());
    // An exception in an awaited routine comes out of the co_await in its parent, which may catch
    // it like one from a plain call. It reaches the log when no routine above handles it.
    Routines().Start(catcher(log));
    Routines().Start(Ticker(log, OneFrame, 2));
    world.StepFrames(3, 0.1);
    EXPECT_TRUE(recorder.Contains("exception in routine of 'spawner': bad wave"));
    // Routines resume in the order they were started: in the first step the catcher runs before
    // the ticker, so "caught bad wave" stands before "tick 1".
    EXPECT_EQ(log, (std::vector<std::string>{"tick 0", "caught bad wave", "tick 1", "done"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateHooks) {
    struct Late : Component {
        std::vector<std::string>* out;
        void OnLateFrame() override { out->push_back("late"); }
    };
    Late* late = world.CreateObject("late")->AddComponent<Late>();
    late->out = &log;
    auto body = [](std::vector<std::string>& out) -> Routine {
        // Moves the body into the frame first, since Start runs outside any step. "routine" then
        // shows that an ordinary resume comes before the late hooks.
        co_await Wait::NextFrame();
        out.push_back("routine");
        co_await Wait::EndOfFrame();
        out.push_back("end of frame");
    };
    Routines().Start(body(log));
    world.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"routine", "late", "end of frame"}));
}

TEST_F(RoutineTest, ConditionTweenAndLoadWaits) {
    bool flag = false;
    float value = 0;
    auto body = [&](std::vector<std::string>& out) -> Routine {
        co_await Wait::Until([&] { return true; });  // already met: no suspension
        out.push_back("until met");
        co_await Wait::Until([&] { return flag; });
        out.push_back("flag");
        co_await world.Get<TweenSystem>().Value(0, 1, 0.2f, [&](float v) { value = v; });
        out.push_back("tween " + std::to_string(value));
        Scenes::Register("RoutineTestScene", [](World&) {});
        co_await world.LoadSceneAsync("RoutineTestScene");
        out.push_back("loaded");
    };
    // Started without an owner, so the scene load it waits for does not end it.
    Routines().Start(body(log));
    EXPECT_EQ(log, std::vector<std::string>{"until met"});
    // The flag is still false in this step, so the routine stays where it is. The next step finds
    // it true and starts the tween, whose 0.2 s take the two steps after that.
    world.Step(0.1);
    flag = true;
    world.Step(0.1);
    EXPECT_EQ(log.back(), "flag");
    world.StepFrames(2, 0.1);
    // Goes on in the frame the tween ended, right after the tween update.
    EXPECT_EQ(log.back(), "tween 1.000000");
    world.StepFrames(10, 0.1);
    EXPECT_EQ(log.back(), "loaded");
}

TEST_F(RoutineTest, DelayedCallsAreScaledOrUnscaledAndOwned) {
    SceneObject* owner = world.CreateObject("owner");
    Routines().CallAfter(owner, 0.3, [&] { log.push_back("owned"); });
    Routines().CallAfter(nullptr, 0.3, [&] { log.push_back("scaled"); });
    Routines().CallAfterUnscaled(nullptr, 0.3, [&] { log.push_back("unscaled"); });
    RoutineHandle stopped = Routines().CallAfter(nullptr, 0.1, [&] { log.push_back("stopped"); });
    stopped.Stop();
    // At half scale three steps give 0.3 s unscaled but 0.15 s scaled, so one call has fired. Six
    // steps bring the scaled clock to 0.3 s as well.
    world.GetTime().SetScale(0.5);
    world.Destroy(owner);
    world.StepFrames(3, 0.1);
    EXPECT_EQ(log, std::vector<std::string>{"unscaled"});
    world.StepFrames(3, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled", "scaled"}));
    EXPECT_EQ(Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, StopOwnedByAndRoutineStoppingItself) {
    SceneObject* owner = world.CreateObject("owner");
    Routines().Start(owner, Ticker(log, OneFrame, 100));
    Routines().CallAfter(owner, 1, [] {});
    // A pending delayed call counts as a routine of its owner, hence 2.
    EXPECT_EQ(Routines().StopOwnedBy(*owner), 2);

    // Declared before the body that captures it, but assigned only after Start returns. The body
    // may use it only after its first wait, since what runs before that still sees an empty
    // handle.
    RoutineHandle self;
    auto body = [&](std::vector<std::string>& out) -> Routine {
        FrameMark mark{&out};
        co_await Wait::NextFrame();
        self.Stop();
        out.push_back("runs on to its wait");
        co_await Wait::NextFrame();
        out.push_back("never");
    };
    // The ticker has already written its first line inside Start.
    log.clear();
    self = Routines().Start(body(log));
    world.StepFrames(3, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"runs on to its wait", "frame destroyed"}));
}

TEST_F(RoutineTest, HandlesOutliveTheWorld) {
    RoutineHandle h;
    {
        World w;
        h = w.Get<RoutineSystem>().Start(Ticker(log, OneFrame, 100));
        EXPECT_TRUE(h.IsRunning());
    }
    // The world and its routine system are gone by now, so the handle must be able to answer
    // without them.
    EXPECT_FALSE(h.IsRunning());
    h.Stop();
}

TEST_F(RoutineTest, RoutinesStartedAndStoppedFromInsideRoutines) {
    RoutineHandle outer;
    auto inner = [&](std::vector<std::string>& out) -> Routine {
        out.push_back("inner runs at once");
        outer.Stop();  // the outer routine is on the stack: it ends at its next wait
        co_await Wait::NextFrame();
        out.push_back("inner next frame");
    };
    auto body = [&](std::vector<std::string>& out) -> Routine {
        FrameMark mark{&out};
        co_await Wait::NextFrame();
        // Starts a routine while another is being resumed. The inner one runs nested up to its
        // first wait, then control returns here. It has no owner and is not awaited, so the end of
        // the outer one leaves it running.
        Routines().Start(inner(out));
        out.push_back("outer goes on");
        co_await Wait::NextFrame();
        out.push_back("never");
    };
    outer = Routines().Start(body(log));
    world.Step(0.1);
    EXPECT_FALSE(outer.IsRunning());
    world.Step(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"inner runs at once", "outer goes on", "frame destroyed",
                                             "inner next frame"}));
}

TEST_F(RoutineTest, AwaitingFinishedThingsGoesOnAtOnce) {
    TweenHandle killed = world.Get<TweenSystem>().Value(0, 1, 1, [](float) {});
    killed.Kill();
    auto empty = []() -> Routine { co_return; };
    auto body = [&](std::vector<std::string>& out) -> Routine {
        co_await killed;
        co_await empty();
        // A null load counts as finished, like the killed tween and the empty routine above. No
        // step is ever made, so a single suspension would leave the log empty.
        co_await std::shared_ptr<AsyncLoad>{};
        out.push_back("all done");
    };
    Routines().Start(body(log));
    EXPECT_EQ(log, std::vector<std::string>{"all done"});
}
