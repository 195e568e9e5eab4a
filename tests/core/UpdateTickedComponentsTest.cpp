/*
 * Drives components that a manager ticks, and checks when they activate, which delta they receive
 * and what they report. When enabled, a component joins the manager's full list and, if its update
 * type has one, the list for that timing; when disabled, it leaves them. Ticks reach components
 * that are active and not paused. The manager is found through a static instance, so it has to
 * exist before a component is enabled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/update/KComponentManager.h"
#include "core/update/KTransformMover.h"
#include "core/update/KTransformRotator.h"
#include "core/util/Errors.h"
#include "engine/scene/World.h"
#include "tests/support/LogRecorder.h"

using namespace KivCore;
using engine::SceneObject;

namespace {

struct Probe : KComponentBase {
    // Must be set before the probe is enabled, since the activation hooks use it without a check.
    std::vector<std::string>* log = nullptr;
    std::vector<float> deltas;
    std::function<void()> onTick;
    int activations = 0;
    void OnComponentActivated() override {
        ++activations;
        log->push_back("activated");
    }
    void OnComponentDeActivated() override { log->push_back("deactivated"); }
    void OnComponentTicked(float delta) override {
        deltas.push_back(delta);
        if (onTick) onTick();
    }
};

class TickedComponentsTest : public ::testing::Test {
protected:
    TickedComponentsTest() {
        manager = world.CreateObject("KComponentManager")->AddComponent<KComponentManager>();
        // Done in the constructor, so the manager is ready before a test adds its first probe.
        manager->KAwake();
    }

    Probe* AddProbe(UpdateTypeEnums update, ActivationTypeEnums activation,
                    const std::string& name = "probe") {
        world.BeginConstruction();  // set the fields before the hooks run, as a scene does
        auto* p = world.CreateObject(name)->AddComponent<Probe>();
        p->log = &log;
        p->updateType = update;
        p->activationType = activation;
        p->onActivatedEvent = [this] { log.push_back("onActivated"); };
        p->onDeActivatedEvent = [this] { log.push_back("onDeActivated"); };
        p->onTickedEvent = [this] { log.push_back("onTicked"); };
        p->onPausedEvent = [this] { log.push_back("onPaused"); };
        p->onResumedEvent = [this] { log.push_back("onResumed"); };
        // The enable hooks run by the time this returns, so a probe of the Enable kind is already
        // active, with its activation logged, when the caller gets it.
        world.EndConstruction();
        return p;
    }

    // Members are destroyed in reverse order of declaration; placed below the world, this vector
    // would be gone when the teardown callbacks write to it.
    std::vector<std::string> log;  // outlives the world, whose teardown still fires callbacks
    engine::World world;
    KComponentManager* manager = nullptr;
};

}  // namespace

TEST_F(TickedComponentsTest, EachTimingGetsItsOwnDelta) {
    world.GetTime().SetScale(0.5f);
    Probe* normal = AddProbe(UpdateTypeEnums::Normal, ActivationTypeEnums::Enable);
    Probe* unscaled = AddProbe(UpdateTypeEnums::Unscaled, ActivationTypeEnums::Enable);
    Probe* late = AddProbe(UpdateTypeEnums::Late, ActivationTypeEnums::Enable);
    Probe* fixed = AddProbe(UpdateTypeEnums::Fixed, ActivationTypeEnums::Enable);
    Probe* none = AddProbe(UpdateTypeEnums::None, ActivationTypeEnums::Enable);
    // Normal and Late get 0.08 * 0.5 = 0.04, Unscaled the full 0.08, and Fixed gets 0.02 once for
    // each physics step.
    world.Step(0.08);  // 0.04 s of game time: two physics steps
    EXPECT_EQ(normal->deltas, std::vector<float>{0.04f});
    EXPECT_EQ(unscaled->deltas, std::vector<float>{0.08f});
    EXPECT_EQ(late->deltas, std::vector<float>{0.04f});
    EXPECT_EQ(fixed->deltas, (std::vector<float>{0.02f, 0.02f}));
    EXPECT_TRUE(none->deltas.empty());
    // The None probe is never ticked but still counts in the full list: five there, one in the
    // normal list.
    EXPECT_EQ(manager->AllComponentsList.size(), 5u);
    EXPECT_EQ(manager->NormalUpdateComponentsList.size(), 1u);
}

TEST_F(TickedComponentsTest, ActivationFollowsTheActivationType) {
    Probe* onEnable = AddProbe(UpdateTypeEnums::Normal, ActivationTypeEnums::Enable);
    Probe* onStart = AddProbe(UpdateTypeEnums::Normal, ActivationTypeEnums::Start);
    Probe* manual = AddProbe(UpdateTypeEnums::Normal, ActivationTypeEnums::Manuel);
    Probe* never = AddProbe(UpdateTypeEnums::Normal, ActivationTypeEnums::None);
    EXPECT_TRUE(onEnable->IsComponentActive());
    // The Start kind waits for the world's first step, while the Enable kind is active as soon as
    // it has been added.
    EXPECT_FALSE(onStart->IsComponentActive());
    world.Step(1.0 / 60);
    EXPECT_TRUE(onStart->IsComponentActive());
    EXPECT_FALSE(manual->IsComponentActive());
    onEnable->ActivateManuel();  // only for Manuel
    manual->ActivateManuel();
    never->ActivateManuel();
    EXPECT_TRUE(manual->IsComponentActive());
    EXPECT_FALSE(never->IsComponentActive());
    // ActivateManuel leaves the other kinds alone: the hook count stays at 1 here, and the None
    // probe stays inactive.
    EXPECT_EQ(onEnable->activations, 1);

    // Disabling deactivates only the Enable kind; the others keep their state and
    // are ticked again once re-enabled.
    for (Probe* p : {onEnable, onStart, manual}) p->Owner().SetActive(false);
    EXPECT_FALSE(onEnable->IsComponentActive());
    EXPECT_TRUE(onStart->IsComponentActive());
    EXPECT_TRUE(manual->IsComponentActive());
    // Leaving the manager depends on being disabled, not on being active: three probes have gone,
    // two of them still active, and the enabled None probe remains.
    EXPECT_EQ(manager->AllComponentsList.size(), 1u);
    // Drops the deltas of the earlier step, so the tick after re-enabling is counted alone.
    onStart->deltas.clear();
    onStart->Owner().SetActive(true);
    world.Step(1.0 / 60);
    EXPECT_EQ(onStart->deltas.size(), 1u);
}

TEST_F(TickedComponentsTest, StateChangesCallTheHookThenTheCallback) {
    Probe* p = AddProbe(UpdateTypeEnums::Normal, ActivationTypeEnums::Manuel);
    p->ActivateComponent();
    // Repeated calls are treated differently: a second activation or deactivation does nothing,
    // but a second pause runs onPaused again, which is why it appears twice in the expected log.
    p->ActivateComponent();
    world.Step(1.0 / 60);
    p->PauseComponent();
    p->PauseComponent();
    world.Step(1.0 / 60);  // paused: no tick, no tick callback
    p->ResumeComponent();
    world.Step(1.0 / 60);
    p->DeActivateComponent();
    p->DeActivateComponent();
    world.Step(1.0 / 60);
    std::vector<std::string> expected{"activated", "onActivated", "onTicked",    "onPaused",     "onPaused",
                                      "onResumed", "onTicked",    "deactivated", "onDeActivated"};
    EXPECT_EQ(log, expected);
    // Four steps ran, but the second found the probe paused and the fourth found it inactive.
    EXPECT_EQ(p->deltas.size(), 2u);
}

TEST_F(TickedComponentsTest, UpdateTypeOutsideTheEnumerationIsRefusedAfterTheFirstList) {
    testsupport::LogRecorder recorder;
    world.BeginConstruction();
    auto* p = world.CreateObject("odd")->AddComponent<Probe>();
    p->log = &log;
    p->updateType = static_cast<UpdateTypeEnums>(9);
    // No activation is asked for, so the update type is the one thing at issue when the probe is
    // enabled.
    p->activationType = ActivationTypeEnums::None;
    world.EndConstruction();
    // The enable hook's refusal, logged by the engine's guard.
    EXPECT_TRUE(
        recorder.Contains("Specified argument was out of the range of valid values. (Parameter "
                          "'updateType')\nActual value was 9."));
    EXPECT_EQ(manager->AllComponentsList.size(), 1u);
    try {
        // Called directly, without the engine's guard around it, so the error reaches the test and
        // its fields can be read.
        manager->AddKComponent(p);
        FAIL() << "expected an argument-out-of-range error";
    } catch (const ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.ParamName(), "updateType");
        EXPECT_EQ(e.ActualValue(), "9");
    }
    // The full list is changed before the update type is looked at, and the error does not undo
    // it. So the failed enable left one entry, this failed add makes two, and the failed removal
    // below still takes one out.
    EXPECT_EQ(manager->AllComponentsList.size(), 2u);
    EXPECT_THROW(manager->RemoveKComponent(p), ArgumentOutOfRangeError);
    EXPECT_EQ(manager->AllComponentsList.size(), 1u);
    // Null is ignored by both calls, without an error.
    manager->AddKComponent(nullptr);
    manager->RemoveKComponent(nullptr);
    // Destroyed here so that its teardown runs while recorder is still in scope.
    world.Destroy(&p->Owner());
    world.FlushDestroyed();
}

TEST_F(TickedComponentsTest, JoiningAndLeavingDuringATickIsSafe) {
    Probe* first = AddProbe(UpdateTypeEnums::Normal, ActivationTypeEnums::Enable, "first");
    Probe* second = AddProbe(UpdateTypeEnums::Normal, ActivationTypeEnums::Enable, "second");
    Probe* joiner = nullptr;
    bool once = true;
    first->onTick = [&] {
        // first is ticked again in the second step, where a repeat would add another joiner.
        if (!once) return;
        once = false;
        // Takes a component out of the list while the manager is walking it, ahead of that
        // component's turn.
        second->Owner().SetActive(false);
        // Grows the same list during the walk, so the walk can't count on the list staying as it
        // was.
        joiner = AddProbe(UpdateTypeEnums::Normal, ActivationTypeEnums::Enable, "joiner");
    };
    world.Step(1.0 / 60);
    EXPECT_TRUE(second->deltas.empty());  // left before its turn
    ASSERT_NE(joiner, nullptr);
    EXPECT_TRUE(joiner->deltas.empty());  // joined: waits for the next tick
    // first and joiner: both changes are already in the list, though neither second nor joiner was
    // ticked.
    EXPECT_EQ(manager->NormalUpdateComponentsList.size(), 2u);
    world.Step(1.0 / 60);
    EXPECT_EQ(first->deltas.size(), 2u);
    EXPECT_EQ(joiner->deltas.size(), 1u);
}

TEST_F(TickedComponentsTest, EnablingWithoutAManagerIsReportedNotACrash) {
    testsupport::LogRecorder recorder;
    world.Destroy(&manager->Owner());
    world.FlushDestroyed();
    // The instance reads as false once its object is gone, and the enable hook depends on that to
    // notice that no manager is there.
    ASSERT_FALSE(KComponentManager::Instance);
    Probe* p = AddProbe(UpdateTypeEnums::Normal, ActivationTypeEnums::Enable);
    // The enable hook gives up before it activates, so even the Enable kind stays inactive.
    EXPECT_FALSE(p->IsComponentActive());
    EXPECT_TRUE(recorder.Contains("KComponentManager.Instance must exist before a component is enabled"));
    // Leaving has no manager either, and the step that carries out the destruction must get
    // through that too.
    world.Destroy(&p->Owner());
    world.Step(1.0 / 60);
}

TEST_F(TickedComponentsTest, RotatorTurnsAtItsRateAndOnlyUnscaledIgnoresTimeScale) {
    world.BeginConstruction();
    SceneObject* a = world.CreateObject("scaled");
    a->AddComponent<KTransformRotator>();
    SceneObject* b = world.CreateObject("unscaled");
    // Set while construction is open, so the rotator joins the unscaled list when its enable hook
    // runs.
    b->AddComponent<KTransformRotator>()->updateType = UpdateTypeEnums::Unscaled;
    SceneObject* target = world.CreateObject("target");
    auto* redirected = world.CreateObject("redirected")->AddComponent<KTransformRotator>();
    redirected->targetTransform = target;
    redirected->rotateVector = {0, 0, 1};
    world.CreateObject("mover")->AddComponent<KTransformMover>();
    world.EndConstruction();

    // 60 degrees in half a second means a rate of 120 degrees per second.
    world.StepFrames(30, 1.0 / 60);  // half a second: 60 degrees
    // Measures the size of the turn from an unrotated state but not its axis, which is why the up
    // vector is checked separately.
    auto angleOf = [](SceneObject* o) { return engine::Quat::Angle(o->GetTransform().LocalRotation(), {}); };
    EXPECT_NEAR(angleOf(a), 60.0f, 0.05f);
    EXPECT_NEAR(angleOf(target), 60.0f, 0.05f);
    EXPECT_NEAR(angleOf(&redirected->Owner()), 0.0f, 1e-4f);  // turns its target, not itself
    // A turn about the up axis leaves the up vector where it was; about another axis, 60 degrees
    // would tilt it and lower y.
    engine::Vec3 up = a->GetTransform().LocalRotation() * engine::Vec3::Up();
    EXPECT_NEAR(up.y, 1.0f, 1e-5f);  // about its own up axis

    // With scaled time stopped, a stays at 60 degrees, while b, which had also reached 60, gains
    // another 60 from real time.
    world.GetTime().SetScale(0);
    world.StepFrames(30, 1.0 / 60);
    EXPECT_NEAR(angleOf(a), 60.0f, 0.05f);
    EXPECT_NEAR(angleOf(b), 120.0f, 0.05f);
}
