/*
 * Checks which enter and exit calls the trigger and collision detectors hand out. Some tests drop
 * real bodies and step the physics; others pass a target straight to ApplyTriggerEnter and
 * ApplyTriggerExit to control the timing exactly. In both cases the detector's actions append
 * texts such as "enter:ball" to one list, so a single comparison covers number, order and target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"
#include "services/detectors/CollisionDetectorBase.h"
#include "services/detectors/DetectorBase.h"

using namespace KivExtras;
using engine::Vec2;
using engine::Vec3;

namespace {

struct Target : engine::Component {};

// Wraps either detector type, so both are recorded the same way. The actions capture this, so an
// instance must stay at its address once built.
template <class Base>
struct Recording : Base {
    std::vector<std::string> calls;
    Recording() {
        // Base is a template parameter, so its members are found only through this->.
        this->EnterAction = [this](Target* t) { calls.push_back("enter:" + t->Owner().Name()); };
        this->ExitAction = [this](Target* t) { calls.push_back("exit:" + t->Owner().Name()); };
    }
};
using TriggerDetector = Recording<DetectorBase<Target>>;
using SolidDetector = Recording<CollisionDetectorBase<Target>>;

class DetectorTest : public ::testing::Test {
protected:
    // A falling body whose collider sits on a child object; the target is on the body.
    engine::SceneObject* Ball(const std::string& name, Vec3 at, bool withTarget = true) {
        engine::SceneObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::RigidBody>();
        if (withTarget) o->AddComponent<Target>();
        // The collider's own object carries no Target, so the detector can find it only by way of
        // the body. The high bounciness lifts the ball off a solid floor again, which the exit in
        // the collision test depends on.
        world.CreateObject(name + ".shape", o)
            ->AddComponent<engine::CircleCollider>(0.25f)
            ->SetBounciness(0.8f);
        return o;
    }
    template <class D>
    D* Zone(Vec3 at, bool trigger) {
        engine::SceneObject* o = world.CreateObject("zone");
        o->GetTransform().SetPosition(at);
        o->AddComponent<engine::BoxCollider>(Vec2{4, 1})->SetTrigger(trigger);
        return o->AddComponent<D>();
    }

    engine::World world;
    // Must stay below world, since its initialiser takes the reference from it.
    engine::PhysicsSystem& physics = world.Get<engine::PhysicsSystem>();
};

}  // namespace

TEST_F(DetectorTest, TriggerFindsTheTargetThroughTheRigidbody) {
    auto* zone = Zone<TriggerDetector>({0, 0, 0}, true);
    Ball("ball", {0, 2, 0});
    Ball("plain", {1, 2, 0}, false);  // a body without a target
    world.StepSeconds(3);
    // Both bodies fall through the zone, yet only the one with a target leaves entries.
    EXPECT_EQ(zone->calls, (std::vector<std::string>{"enter:ball", "exit:ball"}));
}

TEST_F(DetectorTest, CollisionDetectorSeesStartsAndEnds) {
    auto* floor = Zone<SolidDetector>({0, 0, 0}, false);
    Ball("ball", {0, 2, 0});
    world.StepSeconds(0.8);
    // Must be an ASSERT, because front() on an empty vector is undefined.
    ASSERT_FALSE(floor->calls.empty());
    EXPECT_EQ(floor->calls.front(), "enter:ball");
    EXPECT_NE(std::find(floor->calls.begin(), floor->calls.end(), "exit:ball"),
              floor->calls.end());  // the bounce
}

TEST_F(DetectorTest, InvulnerabilityWindowDropsEntersInsideIt) {
    struct Case {
        bool useIFrame;
        double gap;
        size_t enters;
    };
    // With the window on, a gap of 0.05 s falls inside it and 0.15 s falls after it. With it off,
    // even two enters at the same moment both count.
    for (const Case& c : {Case{true, 0.05, 1}, Case{true, 0.15, 2}, Case{false, 0.0, 2}}) {
        // Each case gets its own zone, so neither recorded calls nor a running window carry over.
        auto* zone = Zone<TriggerDetector>({0, 0, 0}, true);
        zone->useIFrame = c.useIFrame;
        auto* target = world.CreateObject("t")->AddComponent<Target>();
        zone->ApplyTriggerEnter(target);
        EXPECT_EQ(zone->IFrameActive(), c.useIFrame);
        world.StepSeconds(c.gap);
        zone->ApplyTriggerEnter(target);
        EXPECT_EQ(zone->calls.size(), c.enters) << c.useIFrame << " " << c.gap;
    }
}

TEST_F(DetectorTest, WindowWaitsOnGameTime) {
    auto* zone = Zone<TriggerDetector>({0, 0, 0}, true);
    zone->useIFrame = true;
    auto* target = world.CreateObject("t")->AddComponent<Target>();
    zone->ApplyTriggerEnter(target);
    world.GetTime().SetScale(0);
    // Half a second of real steps is far longer than the 0.15 s that closes the window below, but
    // at scale 0 none of it counts.
    world.StepSeconds(0.5);
    EXPECT_TRUE(zone->IFrameActive());
    world.GetTime().SetScale(1);
    world.StepSeconds(0.15);
    EXPECT_FALSE(zone->IFrameActive());
}

TEST_F(DetectorTest, SwitchingOffSendsTheExitOfTheTargetInside) {
    auto* zone = Zone<TriggerDetector>({0, 0, 0}, true);
    auto* target = world.CreateObject("t")->AddComponent<Target>();

    zone->SetEnabled(false);  // before any enter: nothing to leave
    zone->SetEnabled(true);
    EXPECT_TRUE(zone->calls.empty());

    zone->ApplyTriggerEnter(target);
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    zone->ApplyTriggerExit(target);  // the real exit comes as well
    zone->SetEnabled(false);         // already out: nothing more
    // The first exit comes from switching off and the second from the real exit. Switching on
    // again in between adds no new enter.
    EXPECT_EQ(zone->calls, (std::vector<std::string>{"enter:t", "exit:t", "exit:t"}));

    zone->SetEnabled(true);
    zone->calls.clear();
    zone->ApplyTriggerEnter(target);
    world.Destroy(&target->Owner());
    // Completes the destruction first, so that the detector meets a target that no longer exists
    // when it is switched off.
    world.FlushDestroyed();
    zone->SetEnabled(false);  // the target is gone: no exit to hand out
    EXPECT_EQ(zone->calls, (std::vector<std::string>{"enter:t"}));
}
