/*
 * Plays tweens and sequences by stepping a World with chosen deltas, then compares the written
 * values, the callback order and the active counts with timelines worked out by hand. The fixture
 * holds the world, a `value` that number tweens write into and a `calls` log that watched tweens
 * append to. A tween made between steps gets the whole delta of the next step, while one made in a
 * frame hook starts at zero in that frame. Most tweens use a linear ease, so that an expected
 * value is simply the elapsed share of the duration. The ease curves are tested last, without a
 * world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "tests/support/LogRecorder.h"

using namespace engine;

namespace {

constexpr float kEps = 1e-4f;

class TweenTest : public ::testing::Test {
protected:
    TweenTest() {
        // Systems made during a frame join the next one: make it up front.
        world.Get<TweenSystem>();
        // Some tests advance by up to a whole second in one step, and a lower cap would shorten
        // that step and shift their timelines.
        world.GetTime().SetMaximumDelta(1);
    }
    TweenSystem& Tw() { return world.Get<TweenSystem>(); }
    // A linear number tween that writes into `value`.
    TweenHandle Number(float from, float to, float duration) {
        // Linear ease keeps the expected numbers simple: from 0 to 1 over 1 s, a step of 0.25
        // writes 0.25.
        return Tw().Value(from, to, duration, [this](float v) { value = v; }).SetEase(Ease::Linear);
    }
    // Records the named callbacks of a tween into `calls`.
    template <class H>
    H& Watch(H& h, const std::string& name) {
        // A template because TweenHandle and Sequence both offer these four setters. The lambdas
        // copy `name`, since the string is usually a temporary made from a literal and is gone
        // before the first callback runs.
        h.OnStart([this, name] { calls.push_back(name + ".start"); })
            .OnStepComplete([this, name] { calls.push_back(name + ".step"); })
            .OnComplete([this, name] { calls.push_back(name + ".complete"); })
            .OnKill([this, name] { calls.push_back(name + ".kill"); });
        return h;
    }
    // Samples after each step, so entry i holds the value at (i + 1) * dt and the start value is
    // not recorded. A step that writes nothing repeats the previous value.
    std::vector<float> Run(int frames, double dt) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            world.Step(dt);
            out.push_back(value);
        }
        return out;
    }

    // Starts outside the 0 to 1 range of the usual number tween, so a test can tell "not written
    // yet" from a written start value of 0.
    float value = -1;
    std::vector<std::string> calls;
    // Declared last and therefore destroyed first: the tween lambdas capture the fixture and write
    // to `value` and `calls`, which must still exist while the world goes down.
    World world;
};

// The size check guards the indexing below. A failed ASSERT leaves only this helper, and the
// calling test carries on.
void ExpectValues(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], kEps) << "frame " << i + 1;
}

// Runs a callback in its first frame hook, that is before the tween update.
struct OnFirstFrameDo : Component {
    // Must be set before the first step, because calling an empty std::function throws. The tests
    // assign it through the pointer that AddComponent returns.
    std::function<void()> fn;
    void OnFirstFrame() override { fn(); }
};

}  // namespace

TEST_F(TweenTest, MoveReachesItsEndAndCallsBackInOrder) {
    SceneObject* o = world.CreateObject("o");
    TweenHandle h = Tw().Move(o->GetTransform(), {10, 0, 0}, 1).SetEase(Ease::Linear);
    Watch(h, "move");
    // Ten units in one second at 0.25 s a step is 2.5 units a step, so the fourth step lands on
    // the end.
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        world.Step(0.25);
        xs.push_back(o->GetTransform().Position().x);
    }
    ExpectValues(xs, {2.5f, 5, 7.5f, 10});
    // A tween with a single loop still reports a step before it completes, and the kill callback
    // also runs after a natural end, not just after Kill.
    EXPECT_EQ(calls, (std::vector<std::string>{"move.start", "move.step", "move.complete", "move.kill"}));
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(Tw().ActiveTweens(), 0);
}

TEST_F(TweenTest, TweenMadeInAFrameStartsCountingFromThatFrame) {
    TweenHandle h;
    // The hook runs inside the first step, and that step's delta is not charged to the new tween.
    // The samples are therefore 0, then 0.25 / 0.5 = 0.5, then 1.
    world.CreateObject("maker")->AddComponent<OnFirstFrameDo>()->fn = [&] { h = Number(0, 1, 0.5f); };
    ExpectValues(Run(3, 0.25), {0, 0.5f, 1});
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, ZeroDurationCompletesAtItsFirstUpdate) {
    // Made in a frame hook: done before that frame ends.
    bool completed = false;
    world.CreateObject("maker")->AddComponent<OnFirstFrameDo>()->fn = [&] {
        Number(0, 5, 0).OnComplete([&] { completed = true; });
    };
    world.Step(0.1);
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(value, 5);

    // Made between frames: done at the next frame's tween update.
    TweenHandle h = Number(0, 7, 0);
    EXPECT_TRUE(h.IsActive());
    // No scaled time passes in the next step, yet a tween of zero duration must finish, as it has
    // nothing to wait for.
    world.GetTime().SetScale(0);
    world.Step(0.1);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FLOAT_EQ(value, 7);

    // Also when that tween is the first one the world ever sees.
    World fresh;
    bool freshCompleted = false;
    fresh.CreateObject("maker")->AddComponent<OnFirstFrameDo>()->fn = [&] {
        // Here the system is first asked for inside a frame, unlike in the fixture, whose
        // constructor makes it beforehand. The call must still fire within this same step.
        fresh.Get<TweenSystem>().DelayedCall(0, [&] { freshCompleted = true; });
    };
    fresh.Step(0.1);
    EXPECT_TRUE(freshCompleted);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    TweenHandle a = Number(0, 1, 1);
    Watch(a, "a");
    world.Step(0.5);
    // A plain kill leaves the value where the last update put it, halfway at 0.5, and reports
    // neither a step nor completion.
    a.Kill();
    EXPECT_NEAR(value, 0.5f, kEps);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.start", "a.kill"}));

    calls.clear();
    TweenHandle b = Number(0, 1, 1);
    Watch(b, "b");
    b.Kill(true);  // before its first update: starts, jumps to its end
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.start", "b.step", "b.complete", "b.kill"}));

    // An endless loop completes at the end of the loop it is in.
    TweenHandle c = Number(0, 1, 1).SetLoops(-1, LoopType::Incremental);
    // An incremental loop starts where the one before it ended. After two whole loops the third
    // runs from 2 to 3, so 2.5 s reads 2.5 and completing gives 3.
    world.StepFrames(5, 0.5);  // 2.5 s: in its third loop
    EXPECT_NEAR(value, 2.5f, kEps);
    c.Kill(true);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_FALSE(c.IsActive());
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        LoopType type;
        std::vector<float> values;  // every 0.5 s of a 1 s tween from 0 to 1, two loops
    };
    // The second sample falls on the boundary between the loops and belongs to the start of the
    // second one: Restart already reads 0 there, Yoyo turns round at 1 and Incremental goes on
    // from 1. At the very end there is no next loop, so Restart stays at 1.
    const Case cases[] = {
        {LoopType::Restart, {0.5f, 0, 0.5f, 1}},
        {LoopType::Yoyo, {0.5f, 1, 0.5f, 0}},
        {LoopType::Incremental, {0.5f, 1, 1.5f, 2}},
    };
    for (const Case& c : cases) {
        int steps = 0;
        // The lambda refers to the local `steps`, which works because the tween ends within this
        // pass of the loop.
        TweenHandle h = Number(0, 1, 1).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        ExpectValues(Run(4, 0.5), c.values);
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(h.IsActive());
    }
    TweenHandle endless = Number(0, 1, 1).SetLoops(-1, LoopType::Yoyo);
    // Counting loops from 0, even ones run forwards and odd ones backwards. Quarter seconds are
    // exact in binary, so 41 steps add up without rounding drift.
    world.StepFrames(41, 0.25);
    EXPECT_TRUE(endless.IsActive());
    EXPECT_NEAR(value, 0.25f, kEps);  // 10.25 s: forwards again in loop 10
    EXPECT_EQ(endless.CompletedLoops(), 10);
}

TEST_F(TweenTest, ScaledTweensStandStillAtTimeScaleZero) {
    float scaled = 0, unscaled = 0;
    Tw().Value(0, 1, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tw().Value(0, 1, 1, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaled();
    world.GetTime().SetScale(0);
    world.StepFrames(2, 0.25);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, kEps);
    // The next 0.25 s count double for the scaled tween, taking it from 0 to 0.5, while the
    // unscaled one moves by a plain 0.25 to 0.75.
    world.GetTime().SetScale(2);
    world.Step(0.25);
    EXPECT_NEAR(scaled, 0.5f, kEps);
    EXPECT_NEAR(unscaled, 0.75f, kEps);
}

TEST_F(TweenTest, DelayReadsStartValuesWhenItEnds) {
    SceneObject* o = world.CreateObject("o");
    Watch(Tw().Move(o->GetTransform(), {4, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f), "m");
    world.Step(0.25);
    EXPECT_TRUE(calls.empty());
    // Moves the object during the delay. The tween must start from this position and not from the
    // one it had when the tween was made.
    o->GetTransform().SetPosition({2, 0, 0});
    world.Step(0.25);  // the delay ends exactly here
    EXPECT_EQ(calls, std::vector<std::string>{"m.start"});
    world.Step(0.5);
    // Halfway from 2 to 4 is 3. A start of 0, read at creation, would give 2.
    EXPECT_NEAR(o->GetTransform().Position().x, 3, kEps);
}

TEST_F(TweenTest, RelativeAndFrom) {
    SceneObject* o = world.CreateObject("o");
    Transform& t = o->GetTransform();
    t.SetLocalPosition({1, 1, 0});
    // With SetRelative the vector is an offset from the start position, so y ends at 1 + 2 = 3 and
    // not at 2.
    Tw().Move(t, {0, 2, 0}, 1, Space::Local).SetEase(Ease::Linear).SetRelative();
    world.StepFrames(4, 0.25);
    EXPECT_NEAR(t.LocalPosition().y, 3, kEps);

    t.SetLocalScale({1, 1, 1});
    // From() turns the given scale into the start and the current scale into the end, so this runs
    // from 0 up to 1.
    Tw().Scale(t, 0, 1).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(t.LocalScale().x, 0);  // applied at once
    world.Step(0.5);
    EXPECT_NEAR(t.LocalScale().x, 0.5f, kEps);
    world.Step(0.5);
    EXPECT_NEAR(t.LocalScale().x, 1, kEps);
}

TEST_F(TweenTest, LinkedTweenDiesWithItsObject) {
    SceneObject* o = world.CreateObject("o");
    Watch(Tw().Move(o->GetTransform(), {1, 0, 0}, 1).SetLink(o), "linked");
    // Shares the object but has no link, so it is not killed along with the object. It ends later,
    // when its target is gone.
    TweenHandle unlinked = Tw().Scale(o->GetTransform(), 2, 1);
    world.Step(0.25);
    // Drops the start entry, so that the log holds only what the destruction causes.
    calls.clear();
    world.Destroy(o);
    world.Step(0.25);
    // Killed while the object still existed; the unlinked one ends quietly once it is freed.
    EXPECT_EQ(calls, std::vector<std::string>{"linked.kill"});
    world.Step(0.25);
    EXPECT_FALSE(unlinked.IsActive());
    EXPECT_EQ(Tw().ActiveTweens(), 0);

    // Destroyed after the tween update (in a late hook): killed before the frame frees it.
    struct LateDestroy : Component {
        // Keeps the component idle during the first step, so the tween gets to move the object
        // before it is destroyed.
        bool armed = false;
        void OnLateFrame() override {
            if (armed) GetWorld().Destroy(&Owner());
        }
    };
    SceneObject* p = world.CreateObject("p");
    auto* late = p->AddComponent<LateDestroy>();
    bool sawObject = false;
    // The kill callback reads the transform, so it has to run before the object is freed. A
    // position above 0 shows that it saw the object as the first step had left it.
    Tw().Move(p->GetTransform(), {1, 0, 0}, 1).SetLink(p).OnKill([&] {
        sawObject = p->GetTransform().Position().x > 0;
    });
    world.Step(0.25);
    late->armed = true;
    world.Step(0.25);
    EXPECT_TRUE(sawObject);
    EXPECT_EQ(Tw().ActiveTweens(), 0);
}

TEST_F(TweenTest, SequenceTimeline) {
    SceneObject* o = world.CreateObject("o");
    Transform& t = o->GetTransform();
    // Timeline: the move takes 0 to 1 and the joined scale starts with it and takes 0 to 0.5. The
    // interval fills 1 to 1.5, where the first callback sits, and the number runs from 1.5 to 2.5.
    // InsertCallback takes an absolute time and does not lengthen the sequence.
    Sequence s = Tw().CreateSequence();
    s.Append(Tw().Move(t, {1, 0, 0}, 1).SetEase(Ease::Linear))
        .Join(Tw().Scale(t, 3, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("callback at 1.5"); })
        .Append(Number(0, 1, 1))
        .InsertCallback(0.25f, [&] { calls.push_back("callback at 0.25"); });
    Watch(s, "seq");
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    // Tweens inside a sequence still count as active tweens, apart from the sequence itself.
    EXPECT_EQ(Tw().ActiveTweens(), 3);
    EXPECT_EQ(Tw().ActiveSequences(), 1);

    world.Step(0.5);
    EXPECT_NEAR(t.Position().x, 0.5f, kEps);
    EXPECT_NEAR(t.LocalScale().x, 3, kEps);
    EXPECT_FLOAT_EQ(value, -1);  // not reached yet
    // This step jumps from 0.5 to 1.5, past the end of the move at 1. The move must still land on
    // its end value, and the number, which begins exactly at 1.5, writes its start value 0.
    world.Step(1);
    EXPECT_NEAR(t.Position().x, 1, kEps);
    EXPECT_NEAR(value, 0, kEps);
    world.Step(0.5);
    EXPECT_NEAR(value, 0.5f, kEps);
    world.Step(0.5);
    EXPECT_NEAR(value, 1, kEps);
    // Callbacks fire by their place in time: the one at 0.25 was added last but comes first.
    std::vector<std::string> expected{"seq.start", "callback at 0.25", "callback at 1.5",
                                      "seq.step",  "seq.complete",     "seq.kill"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(Tw().ActiveTweens(), 0);
    EXPECT_EQ(Tw().ActiveSequences(), 0);
}

TEST_F(TweenTest, SequenceLoopsRestartAndYoyo) {
    // Up one unit and back, one second each, forever.
    SceneObject* o = world.CreateObject("o");
    Transform& t = o->GetTransform();
    Sequence up = Tw().CreateSequence();
    up.Append(Tw().Move(t, {0, 1, 0}, 1).SetEase(Ease::Linear))
        .Append(Tw().Move(t, {0, 0, 0}, 1).SetEase(Ease::Linear))
        .SetLoops(-1)
        .SetLink(o);
    std::vector<float> ys;
    for (int i = 0; i < 6; ++i) {
        world.Step(0.5);
        ys.push_back(t.Position().y);
    }
    // The fourth sample, at 2 s, is both the end of the first loop and the start of the second,
    // and y is 0 in either reading. The later samples show that both moves play again.
    ExpectValues(ys, {0.5f, 1, 0.5f, 0, 0.5f, 1});
    EXPECT_TRUE(up.IsActive());
    // An endless sequence never finishes by itself, so it is stopped here before the next part.
    up.Kill();

    Sequence yoyo = Tw().CreateSequence();
    int loopEnds = 0;
    yoyo.Append(Number(0, 1, 1)).Append(Number(1, 3, 1)).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] {
        ++loopEnds;
    });
    // The way back plays the items in reverse order: the second tween falls from 3 to 1 within one
    // second, then the first from 1 to 0. This gives uneven steps, since the second covers twice
    // the range.
    ExpectValues(Run(8, 0.5), {0.5f, 1, 2, 3, 2, 1, 0.5f, 0});
    EXPECT_EQ(loopEnds, 2);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(TweenTest, NestedAndEmptySequences) {
    Sequence inner = Tw().CreateSequence();
    inner.Append(Number(0, 1, 0.5f)).AppendCallback([&] { calls.push_back("inner end"); });
    Sequence outer = Tw().CreateSequence();
    // The inner sequence takes 0.25 to 0.75 and the last number 0.75 to 1. At 0.25 the inner tween
    // has just begun and writes 0, and at 0.75 it ends on 1, where the last one picks up.
    outer.AppendInterval(0.25f).Append(inner).Append(Number(1, 2, 0.25f));
    EXPECT_FLOAT_EQ(outer.Duration(), 1);
    ExpectValues(Run(4, 0.25), {0, 0.5f, 1, 2});
    EXPECT_EQ(calls, std::vector<std::string>{"inner end"});
    EXPECT_FALSE(inner.IsActive());

    // Nothing to play: an endless empty sequence ends at once, callbacks at 0 included.
    calls.clear();
    Sequence empty = Tw().CreateSequence();
    // A loop of zero length takes no time, so looping it forever could never use up a step's
    // delta. It must end instead.
    empty.SetLoops(-1);
    // The Sequence handle is a temporary. What it names goes on living in the tween system and
    // plays in the next step.
    Watch(Tw().CreateSequence().AppendCallback([&] { calls.push_back("at 0"); }), "only");
    world.Step(0.25);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"only.start", "at 0", "only.step", "only.complete", "only.kill"}));
}

TEST_F(TweenTest, KilledSequenceStopsWhereItStands) {
    // A cover fade: in at once, hold, then out; unscaled, so it runs at time scale 0.
    Sequence fade = Tw().CreateSequence();
    // With zero duration this tween ends at time 0, so "in" is logged by the first step and the
    // hold then lasts until 0.5.
    fade.Append(Number(0, 1, 0).OnComplete([&] { calls.push_back("in"); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("wait"); })
        .Append(Number(1, 0, 1).OnComplete([&] { calls.push_back("out"); }))
        .SetUnscaled();
    world.GetTime().SetScale(0);
    world.Step(0.25);
    EXPECT_EQ(calls, std::vector<std::string>{"in"});
    // Killed at 0.25, in the middle of the hold, with the last callback and the fade out still
    // ahead.
    fade.Kill();
    // These 2.5 s would take the sequence well past its full length of 1.5 s, so any item that
    // survived the kill would add to the log or change the value.
    world.StepFrames(10, 0.25);
    EXPECT_EQ(calls, std::vector<std::string>{"in"});
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(Tw().ActiveTweens(), 0);
}

TEST_F(TweenTest, SequenceRefusesBadItems) {
    testsupport::LogRecorder recorder;
    Sequence a = Tw().CreateSequence();
    TweenHandle n = Number(0, 1, 1);
    a.Append(n);
    // `n` already belongs to `a`. An item has one sequence to drive it, so the second Append is
    // refused with a log entry.
    Tw().CreateSequence().Append(n);
    EXPECT_TRUE(recorder.Contains("cannot add a tween to a second sequence"));
    a.Append(a);
    EXPECT_TRUE(recorder.Contains("cannot add a sequence to itself"));
    TweenHandle dead = Number(0, 1, 0);
    // Killed before any update. Its handle is then inactive, which is what the next Append must
    // notice.
    dead.Kill();
    a.Append(dead);
    EXPECT_TRUE(recorder.Contains("cannot add an inactive tween to a sequence"));
    // This step starts `a`, and from then on its timeline is closed to new items.
    world.Step(0.1);
    a.Append(Number(0, 1, 1));
    EXPECT_TRUE(recorder.Contains("cannot add to a sequence that has started playing"));
}

TEST_F(TweenTest, IdsAndKillLinkedTo) {
    SceneObject* o = world.CreateObject("o");
    Number(0, 1, 1).SetId("pulse");
    Number(0, 1, 1).SetId("pulse");
    Number(0, 1, 1).SetId("other").SetLink(o);
    EXPECT_TRUE(Tw().IsTweening("pulse"));
    // Returns how many tweens it killed: both with this id, while the one called "other" stays.
    EXPECT_EQ(Tw().Kill("pulse"), 2);
    EXPECT_FALSE(Tw().IsTweening("pulse"));
    // The second argument asks for completion first, so the end value 1 is written although no
    // frame has run.
    EXPECT_EQ(Tw().KillLinkedTo(*o, true), 1);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(Tw().ActiveTweens(), 0);
}

// A kill by object must find every tween linked to it however the links
// came and went: moved to another object, ended and their slots reused.
TEST_F(TweenTest, KillLinkedToFollowsLinksThatMoveEndAndComeBack) {
    SceneObject* a = world.CreateObject("a");
    SceneObject* b = world.CreateObject("b");
    Component* part = a->AddComponent<Component>();
    TweenHandle moved = Number(0, 1, 1).SetLink(a);
    // A tween has one link at a time: the second SetLink replaces the first, so the kill by `a`
    // finds nothing and the kill by `b` finds one.
    moved.SetLink(b);
    EXPECT_EQ(Tw().KillLinkedTo(*a), 0);
    EXPECT_EQ(Tw().KillLinkedTo(*b), 1);

    Number(0, 1, 0.1f).SetLink(a);
    // Runs 0.25 s in all, well past the tween's 0.1 s.
    world.StepFrames(5, 0.05);  // ends, and its slot is freed for the next
    EXPECT_EQ(Tw().ActiveTweens(), 0);
    Number(0, 1, 1).SetLink(a);
    Number(0, 1, 1).SetLink(a);
    // A link to a component is kept apart from links to its owner: the kill for `a` counts two,
    // and this one is found through `part` alone.
    Number(0, 1, 1).SetLink(part);
    Number(0, 1, 1).SetLink(LifeLink(b->Life()));  // names no object: no kill by object finds it
    EXPECT_EQ(Tw().KillLinkedTo(*a), 2);
    EXPECT_EQ(Tw().KillLinkedTo(*part), 1);
    EXPECT_EQ(Tw().KillLinkedTo(*b), 0);
    EXPECT_EQ(Tw().ActiveTweens(), 1);
}

TEST_F(TweenTest, OldHandlesNeverReachANewTween) {
    TweenHandle old = Number(0, 1, 1);
    old.Kill();
    TweenHandle fresh = Number(0, 1, 1);  // may reuse the slot
    EXPECT_FALSE(old.IsActive());
    // Killing through a stale handle must do nothing, even if its slot now belongs to `fresh`.
    old.Kill();
    // The setters of a stale handle can still be chained but have no effect. If they reached
    // `fresh`, it would become endless and carry a failing callback.
    old.SetLoops(-1).OnComplete([] { FAIL(); });
    EXPECT_TRUE(fresh.IsActive());
    TweenHandle survivor;
    {
        World w;
        survivor = w.Get<TweenSystem>().Value(0, 1, 1, [](float) {});
        EXPECT_TRUE(survivor.IsActive());
    }
    // The handle outlives the world and the tween system that made it, so it must notice that they
    // are gone before it is used again.
    EXPECT_FALSE(survivor.IsActive());
    survivor.Kill(true);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweens) {
    // Declared ahead of the tween because its callback refers to it. The handle is assigned before
    // the first step, so the callback finds the right tween to kill.
    TweenHandle self;
    self = Number(0, 1, 1).OnUpdate([&] {
        if (value >= 0.5f) self.Kill();
    });
    // The flash-then-settle chain: a tween that starts another one on completion.
    float colour = 0;
    Tw().Value(0, 1, 0.25f, [&](float v) { colour = v; }).SetEase(Ease::Linear).OnComplete([&] {
        Tw().Value(1, 0.5f, 0.5f, [&](float v) { colour = v; }).SetEase(Ease::Linear);
    });
    // The first colour tween ends exactly here and its callback starts the second, which gets none
    // of this step's time, so the colour is still 1. The next step takes it halfway from 1 to 0.5,
    // to 0.75.
    world.Step(0.25);
    EXPECT_FLOAT_EQ(colour, 1);
    world.Step(0.25);
    EXPECT_FALSE(self.IsActive());
    EXPECT_NEAR(value, 0.5f, kEps);
    EXPECT_NEAR(colour, 0.75f, kEps);
    world.Step(0.25);
    EXPECT_NEAR(colour, 0.5f, kEps);
}

TEST_F(TweenTest, CallbackExceptionIsLogged) {
    testsupport::LogRecorder recorder;
    // The id is part of the logged message, so it tells which tween's callback threw.
    Number(0, 1, 0).SetId("boom").OnComplete([] { throw std::runtime_error("bad colour"); });
    world.Step(0.1);
    EXPECT_TRUE(recorder.Contains("exception in tween callback of 'boom': bad colour"));
    // The exception does not keep the tween alive: it ends as if the callback had returned
    // normally.
    EXPECT_EQ(Tw().ActiveTweens(), 0);
}

TEST_F(TweenTest, CapacityGrowsWithAWarning) {
    testsupport::LogRecorder recorder;
    // Room for two tweens and one sequence. The third tween and the second sequence go over it,
    // and each capacity doubles: 2 to 4 and 1 to 2.
    Tw().SetCapacity(2, 1);
    for (int i = 0; i < 3; ++i) Number(0, 1, 1);
    EXPECT_TRUE(recorder.Contains("tween capacity exceeded: 3 tweens running, capacity raised to 4"));
    Tw().CreateSequence();
    Tw().CreateSequence();
    EXPECT_TRUE(recorder.Contains("sequence capacity exceeded: 2 sequences running, capacity raised to 2"));
    EXPECT_EQ(Tw().ActiveTweens(), 3);
    // The tweens made before the growth must play on to their end afterwards.
    world.StepFrames(4, 0.25);
    EXPECT_FLOAT_EQ(value, 1);
}

TEST_F(TweenTest, PunchAndShakeComeBackToTheStart) {
    SceneObject* o = world.CreateObject("o");
    Transform& t = o->GetTransform();
    t.SetLocalPosition({1, 2, 0});
    Tw().PunchPosition(t, {0.5f, 0, 0}, 0.1f, 10, 1).SetEase(Ease::Linear);
    Tw().PunchScale(t, {0.2f, 0.2f, 0.2f}, 0.2f, 10, 1).SetEase(Ease::Linear);
    world.Step(0.005);  // a quarter of the first swing
    EXPECT_GT(t.LocalPosition().x, 1.2f);
    EXPECT_GT(t.LocalScale().x, 1.0f);
    // Brings the total to 0.205 s, just past the longer punch of 0.2 s. The comparisons below are
    // exact, so the end must restore the start values without any rounding left over.
    world.StepFrames(20, 0.01);
    EXPECT_EQ(t.LocalPosition(), Vec3(1, 2, 0));
    EXPECT_EQ(t.LocalScale(), Vec3(1, 1, 1));

    Tw().ShakePosition(t, 0.5f, 1, 10, 90);
    world.Step(0.1);
    // Only the distance is checked, so the test does not depend on which way the shake pushes.
    EXPECT_GT(Vec3::Distance(t.LocalPosition(), {1, 2, 0}), 0.01f);
    world.StepFrames(5, 0.1);
    EXPECT_NEAR(Vec3::Distance(t.LocalPosition(), {1, 2, 0}), 0, kEps);
}

TEST_F(TweenTest, RotateShortestPathAndFullSpins) {
    SceneObject* o = world.CreateObject("o");
    Transform& t = o->GetTransform();
    Tw().Rotate(t, Vec3{0, 0, 90}, 1).SetEase(Ease::Linear);
    world.Step(0.5);
    EXPECT_NEAR(t.EulerAngles().z, 45, 0.01f);
    world.Step(0.5);
    EXPECT_NEAR(t.EulerAngles().z, 90, 0.01f);

    // Starts at 90, so halfway through it stands at 90 + 180 = 270. Taken as a shortest path, a
    // full turn would be no turn at all.
    Tw().RotateBy(t, {0, 0, 360}, 1).SetEase(Ease::Linear);
    world.Step(0.5);
    EXPECT_NEAR(t.EulerAngles().z, 270, 0.01f);
    world.Step(0.5);
    // Compared as an angle between rotations, because 450 and 90 degrees are the same orientation.
    EXPECT_NEAR(Quat::Angle(t.LocalRotation(), Quat::Euler(0, 0, 90)), 0, 0.05f);

    // An overshooting ease turns past the end before it settles.
    t.SetRotation({});
    Tw().Rotate(t, Vec3{0, 180, 0}, 1).SetEase(Ease::InOutBack);
    world.Step(0.9);
    const float past = 180 * Easing::InOutBack(0.9f);
    // Makes sure the curve really is past its end here, by far more than the tolerance of the
    // checks that follow.
    ASSERT_GT(past, 181);
    EXPECT_NEAR(Quat::Angle(t.Rotation(), Quat::Euler(0, 180, 0)), past - 180, 0.05f);
    // The angle between two rotations is taken the short way and never exceeds 180: a turn of 187
    // degrees, for example, lies 7 beyond the end and 360 - 187 = 173 from the identity.
    EXPECT_NEAR(Quat::Angle(t.Rotation(), Quat::Identity()), 360 - past, 0.05f);
    world.Step(0.1);
    EXPECT_NEAR(Quat::Angle(t.Rotation(), Quat::Euler(0, 180, 0)), 0, 0.05f);
}

TEST_F(TweenTest, ColourAndFadeThroughSetters) {
    Color c = Color::Red();
    // The tween knows the colour only through the getter and the setter, so it works on any
    // variable. Green rises from 0 in red to 1 in white and is 0.5 halfway.
    Tw().ColorTo([&] { return c; }, [&](Color v) { c = v; }, Color::White(), 1).SetEase(Ease::Linear);
    world.Step(0.5);
    EXPECT_NEAR(c.g, 0.5f, kEps);
    world.Step(0.5);
    EXPECT_EQ(c, Color::White());
    Tw().FadeTo([&] { return c; }, [&](Color v) { c = v; }, 0, 1).SetEase(Ease::Linear);
    world.Step(0.25);
    EXPECT_NEAR(c.a, 0.75f, kEps);
    // A fade changes alpha alone and leaves the other channels as the getter returned them.
    EXPECT_FLOAT_EQ(c.r, 1);
    float fill = 0;
    // Names no tween system, yet the step of this world must drive it.
    Tweens::To<float>([&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    world.Step(0.25);
    EXPECT_NEAR(fill, 0.5f, kEps);
}

TEST_F(TweenTest, DelayedCallIsAKillableTimer) {
    int fired = 0;
    Tw().DelayedCall(0.5f, [&] { ++fired; });
    // Adds 10 rather than 1 so that the total tells the calls apart: 1 means only the first fired,
    // 11 that the killed one fired too.
    TweenHandle killed = Tw().DelayedCall(0.5f, [&] { fired += 10; });
    world.Step(0.25);
    killed.Kill();
    world.Step(0.25);
    EXPECT_EQ(fired, 1);
}

TEST(EaseTest, CurvesStartAtZeroAndEndAtOne) {
    for (int i = 0; i < kEaseCount; ++i) {
        // The cast relies on the enumerators running from 0 to kEaseCount - 1 without gaps.
        auto e = static_cast<Ease>(i);
        EXPECT_NEAR(Easing::Evaluate(e, 0), 0, 1e-5f) << Easing::Name(e);
        EXPECT_NEAR(Easing::Evaluate(e, 1), 1, 1e-5f) << Easing::Name(e);
    }
    struct Case {
        Ease ease;
        float t, want;
    };
    // Points whose results can be worked out by hand: InQuad gives 0.5 * 0.5 = 0.25, OutSine at a
    // third is the sine of 30 degrees, and InExpo at 0.5 is 2 to the power of -5.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 1.0f / 3, 0.5f},    {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutCubic, 0.75f, 0.9375f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.want, 1e-5f) << Easing::Name(c.ease) << " at " << c.t;
    // The Back curves leave the range 0 to 1 on the way, so code that uses an eased value must not
    // assume it stays inside.
    EXPECT_GT(Easing::OutBack(0.7f), 1.0f);  // overshoots
    EXPECT_LT(Easing::InBack(0.2f), 0.0f);
}
