#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Box2DAccess.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsSystem.h"
#include "tests/support/LogRecorder.h"

using namespace engine;

namespace {

// Records every contact hook with what it was told, and counts (in the
// fixture, which outlives it) calls made for something already gone.
struct ContactLog : Component {
    std::string id;
    std::vector<std::string>* calls = nullptr;
    int* afterGone = nullptr;
    bool destroySelfOnEnter = false;
    bool destroyOtherOnEnter = false;
    std::vector<Collision> collisions;

    ContactLog(std::string i, std::vector<std::string>& c, int& gone)
        : id(std::move(i)), calls(&c), afterGone(&gone) {}
    void Note(const char* what, Collider& other) {
        if (IsDestroying() || !IsActiveAndEnabled()) ++*afterGone;
        calls->push_back(id + "." + what + ":" + other.Owner().Name());
    }
    void OnTriggerEntered(Collider& other) override {
        if (other.IsDestroying()) ++*afterGone;
        Note("trigger", other);
        if (destroySelfOnEnter) GetWorld().Destroy(&Owner());
        if (destroyOtherOnEnter) GetWorld().Destroy(&other.Owner());
    }
    void OnTriggerExited(Collider& other) override { Note("untrigger", other); }
    void OnCollisionEntered(const Collision& c) override {
        collisions.push_back(c);
        Note("hit", *c.collider);
    }
    void OnCollisionExited(const Collision& c) override { Note("unhit", *c.collider); }
};

class PhysicsTest : public ::testing::Test {
protected:
    World world;
    PhysicsSystem& physics = world.Get<PhysicsSystem>();
    std::vector<std::string> calls;
    int afterGone = 0;

    SceneObject* Ball(const std::string& name, Vec3 at, float radius = 0.25f) {
        SceneObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<RigidBody>();
        o->AddComponent<CircleCollider>(radius);
        return o;
    }
    SceneObject* Peg(const std::string& name, Vec3 at, float radius = 0.5f) {
        SceneObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<CircleCollider>(radius);
        return o;
    }
    SceneObject* Trigger(const std::string& name, Vec3 at, Vec2 size) {
        SceneObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<BoxCollider>(size)->SetTrigger(true);
        return o;
    }
    // One physics step per frame.
    void Steps(int n) { world.StepFrames(n, 0.02); }
    ContactLog* Listen(SceneObject* o) { return o->AddComponent<ContactLog>(o->Name(), calls, afterGone); }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
};

TEST_F(PhysicsTest, BallFallsAndBouncesOffStaticPeg) {
    SceneObject* peg = Peg("peg", {0, 0, 0});
    peg->GetComponent<Collider>()->SetBounciness(0.8f);
    SceneObject* ball = Ball("ball", {0, 3, 2});
    ball->GetComponent<Collider>()->SetBounciness(0.8f);
    ContactLog* pegLog = Listen(peg);
    ContactLog* ballLog = Listen(ball);
    auto* rb = ball->GetComponent<RigidBody>();

    float lowest = 10;
    bool roseAfterContact = false;
    for (int i = 0; i < 100; ++i) {
        world.Step(0.02);
        Vec3 p = ball->GetTransform().Position();
        EXPECT_FLOAT_EQ(p.z, 2);  // never simulated
        EXPECT_EQ(p.XY(), rb->Position());
        lowest = std::min(lowest, p.y);
        if (!pegLog->collisions.empty() && rb->Velocity().y > 1) roseAfterContact = true;
    }
    EXPECT_GT(lowest, 0.7f);  // rested on the peg's top (0.5 + 0.25), never sank into it
    EXPECT_LT(lowest, 0.8f);
    EXPECT_TRUE(roseAfterContact);
    // Every bounce is an enter and an exit, the last enter perhaps still touching.
    int touches = Count("ball.hit:peg") - Count("ball.unhit:peg");
    EXPECT_GE(Count("peg.unhit:ball"), 1);
    EXPECT_TRUE(touches == 0 || touches == 1) << touches;
    ASSERT_FALSE(pegLog->collisions.empty());
    const Collision& seenByPeg = pegLog->collisions[0];
    EXPECT_EQ(seenByPeg.collider, ball->GetComponent<Collider>());
    EXPECT_EQ(seenByPeg.body, rb);
    EXPECT_NEAR(seenByPeg.normal.y, -1, 1e-3);  // from the ball toward the peg
    EXPECT_NEAR(seenByPeg.point.y, 0.5f, 0.05f);
    EXPECT_GT(seenByPeg.relativeVelocity.y, 5);  // the peg sees the ball coming down at it
    const Collision& seenByBall = ballLog->collisions[0];
    EXPECT_EQ(seenByBall.body, nullptr);  // the peg is static
    EXPECT_NEAR(seenByBall.normal.y, 1, 1e-3);
    EXPECT_LT(seenByBall.relativeVelocity.y, -5);
}

TEST_F(PhysicsTest, TriggerEnterIsDispatchedOnceAfterTheStepAndExitWhenLeft) {
    SceneObject* zone = Trigger("zone", {0, 0, 0}, {4, 1});
    SceneObject* ball = Ball("ball", {0, 2, 0});
    auto* rb = ball->GetComponent<RigidBody>();
    struct PoseCheck : Component {
        RigidBody* rb = nullptr;
        int mismatches = 0;
        void OnTriggerEntered(Collider&) override {
            // The callback comes after the step has written the pose back.
            if (rb->GetTransform().Position().XY() != rb->Position()) ++mismatches;
        }
    };
    auto* check = zone->AddComponent<PoseCheck>();
    check->rb = rb;
    Listen(zone);
    Listen(ball);

    world.StepSeconds(3);
    EXPECT_EQ(Count("zone.trigger:ball"), 1);
    EXPECT_EQ(Count("ball.trigger:zone"), 1);
    EXPECT_EQ(Count("zone.untrigger:ball"), 1);
    EXPECT_EQ(Count("ball.untrigger:zone"), 1);
    EXPECT_EQ(Count("zone.hit:ball"), 0);
    EXPECT_EQ(check->mismatches, 0);
    EXPECT_LT(rb->Position().y, -5);  // a trigger stops nothing
}

TEST_F(PhysicsTest, DestroyedInItsOwnCallbackGetsNothingMoreAndOthersStillDispatch) {
    // Two overlapping triggers catch the first ball in the same step; a third
    // catches another ball in that step too.
    Trigger("a", {0, 0, 0}, {2, 1});
    Trigger("b", {0, 0, 0}, {2, 1});
    Trigger("c", {10, 0, 0}, {2, 1});
    for (const char* name : {"a", "b", "c"}) Listen(world.FindObject(name));
    SceneObject* doomed = Ball("doomed", {0, 0.9f, 0});
    ContactLog* doomedLog = Listen(doomed);
    doomedLog->destroySelfOnEnter = true;
    SceneObject* other = Ball("other", {10, 0.9f, 0});
    Listen(other);
    Ref<SceneObject> doomedRef = doomed;

    world.StepSeconds(1);
    int doomedCalls = 0;
    for (auto& c : calls)
        if (c.rfind("doomed.", 0) == 0) ++doomedCalls;
    EXPECT_EQ(doomedCalls, 1);
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(Count("c.trigger:other"), 1);
    EXPECT_EQ(Count("other.trigger:c"), 1);
    // Nobody was told of the doomed ball after it was destroyed.
    EXPECT_EQ(afterGone, 0);
}

TEST_F(PhysicsTest, BallDestroyedByTheTriggerLeavesAndGetsNoCallback) {
    SceneObject* collector = Trigger("collector", {0, 0, 0}, {2, 1});
    ContactLog* collectorLog = Listen(collector);
    collectorLog->destroyOtherOnEnter = true;
    Listen(Ball("ball", {0, 1, 0}));
    world.StepSeconds(1);
    EXPECT_EQ(Count("collector.trigger:ball"), 1);
    // The collector is told the ball left; the ball, gone, hears nothing after it was destroyed.
    EXPECT_EQ(Count("collector.untrigger:ball"), 1);
    EXPECT_EQ(afterGone, 0);
    EXPECT_EQ(physics.BodyCount(), 0u);
}

TEST_F(PhysicsTest, DisablingAColliderSendsTheExitToTheOtherSide) {
    SceneObject* zone = Trigger("zone", {0, 0, 0}, {4, 4});
    Listen(zone);
    SceneObject* ball = Ball("ball", {0, 0, 0});
    ball->GetComponent<RigidBody>()->SetGravityScale(0);
    Listen(ball);
    Steps(3);
    ASSERT_EQ(Count("zone.trigger:ball"), 1);
    ball->GetComponent<Collider>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(Count("zone.untrigger:ball"), 1);
    EXPECT_EQ(Count("ball.untrigger:zone"), 0);  // a disabled collider hears nothing
    ball->GetComponent<Collider>()->SetEnabled(true);
    Steps(3);
    EXPECT_EQ(Count("zone.trigger:ball"), 2);
}

TEST_F(PhysicsTest, LayerMatrixDecidesWhatCollides) {
    physics.SetLayersCollide(1, 2, false);
    EXPECT_FALSE(physics.LayersCollide(2, 1));
    EXPECT_TRUE(physics.LayersCollide(1, 3));
    SceneObject* ghost = Peg("ghost", {0, 0, 0});
    ghost->layer = 2;
    SceneObject* floor = world.CreateObject("floor");
    floor->GetTransform().SetPosition({0, -3, 0});
    floor->AddComponent<BoxCollider>(Vec2{10, 1});
    floor->layer = 3;
    SceneObject* ball = Ball("ball", {0, 2, 0});
    ball->layer = 1;
    world.StepSeconds(2);
    EXPECT_NEAR(ball->GetTransform().Position().y, -2.25f, 0.05f);  // through the ghost, onto the floor

    // A layer changed at run time takes effect at the next step.
    ghost->layer = 3;
    ball->GetTransform().SetPosition({0, 2, 0});
    world.StepSeconds(2);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.75f, 0.05f);

    // A layer out of range collides with nothing; 65539 is layer 3 cut to
    // 16 bits, which must not count as 3.
    ghost->layer = 65539;
    world.StepSeconds(2);
    EXPECT_NEAR(ball->GetTransform().Position().y, -2.25f, 0.05f);
    ghost->layer = 3;
    ball->GetTransform().SetPosition({0, 2, 0});
    world.StepSeconds(2);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.75f, 0.05f);
}

TEST_F(PhysicsTest, KinematicBodyFollowingItsTransformPushesABall) {
    physics.SetGravity({0, 0});
    SceneObject* paddle = world.CreateObject("paddle");
    paddle->AddComponent<RigidBody>(BodyType::Kinematic);
    paddle->AddComponent<BoxCollider>(Vec2{1, 1});
    SceneObject* ball = Ball("ball", {1.5f, 0, 0});
    auto* paddleBody = paddle->GetComponent<RigidBody>();
    Steps(2);
    for (int i = 0; i < 20; ++i) {
        paddle->GetTransform().Translate({0.05f, 0, 0});  // as a tween would, 2.5 units per second
        world.Step(0.02);
        EXPECT_NEAR(paddleBody->Position().x, paddle->GetTransform().Position().x, 1e-5);
    }
    EXPECT_NEAR(paddleBody->Velocity().x, 2.5f, 1e-3);
    auto* rb = ball->GetComponent<RigidBody>();
    // Carried along on the paddle's face (edge at 1.5, radius 0.25).
    EXPECT_NEAR(ball->GetTransform().Position().x, 1.75f, 0.02f);
    Steps(2);
    EXPECT_EQ(paddleBody->Velocity(), (Vec2{0, 0}));  // it stops with its transform
    // The ball was given the paddle's speed, not merely shoved out of the way.
    EXPECT_NEAR(rb->Velocity().x, 2.5f, 0.05f);
    Steps(10);
    EXPECT_GT(ball->GetTransform().Position().x, 2.2f);
}

TEST_F(PhysicsTest, SwitchingBetweenKinematicAndDynamic) {
    SceneObject* ball = Ball("ball", {0, 0, 0});
    auto* rb = ball->GetComponent<RigidBody>();
    Steps(10);
    ASSERT_LT(rb->Velocity().y, -1);
    rb->SetKinematic(true);
    float y = ball->GetTransform().Position().y;
    Steps(10);
    EXPECT_FLOAT_EQ(ball->GetTransform().Position().y, y);  // held where it was
    ball->GetTransform().SetPosition({3, 1, 0});            // moved by game code (a portal)
    Steps(3);
    EXPECT_EQ(rb->Position(), (Vec2{3, 1}));
    rb->SetKinematic(false);
    EXPECT_EQ(rb->Velocity(), (Vec2{0, 0}));
    Steps(10);
    EXPECT_LT(ball->GetTransform().Position().y, 0.9f);  // falls on from the new place
    EXPECT_NEAR(ball->GetTransform().Position().x, 3, 1e-4);
}

TEST_F(PhysicsTest, DynamicBodyMovedByItsTransformTeleportsAndKeepsVelocity) {
    SceneObject* ball = Ball("ball", {0, 0, 0});
    auto* rb = ball->GetComponent<RigidBody>();
    rb->SetGravityScale(0);
    rb->SetVelocity({1, 0});
    Steps(5);
    ball->GetTransform().SetPosition({-4, 4, 1});
    world.Step(0.02);
    EXPECT_NEAR(rb->Position().x, -4 + 0.02f, 1e-4);
    EXPECT_NEAR(rb->Position().y, 4, 1e-4);
    EXPECT_FLOAT_EQ(ball->GetTransform().Position().z, 1);
}

TEST_F(PhysicsTest, SettingsBeforeEnableAndImpulsesAreKept) {
    SceneObject* o = world.CreateObject("ball");
    o->SetActive(false);
    auto* rb = o->AddComponent<RigidBody>();
    o->AddComponent<CircleCollider>(0.25f);
    rb->SetMass(2);
    rb->SetGravityScale(0);
    rb->AddImpulse({0, 3.5f});  // the shooter's launch, before the body exists
    EXPECT_FALSE(rb->HasBody());
    o->SetActive(true);
    EXPECT_NEAR(rb->Velocity().y, 1.75f, 1e-5);
    rb->AddImpulse({2, 0});
    EXPECT_NEAR(rb->Velocity().x, 1, 1e-5);
    Steps(1);
    EXPECT_NEAR(rb->Velocity().x, 1, 1e-5);  // the collider's area does not change the mass
}

TEST_F(PhysicsTest, NothingMovesWhileTimeStandsStill) {
    SceneObject* ball = Ball("ball", {0, 0, 0});
    SceneObject* paddle = world.CreateObject("paddle");
    paddle->AddComponent<RigidBody>(BodyType::Kinematic);
    paddle->AddComponent<BoxCollider>();
    Steps(3);
    Vec3 before = ball->GetTransform().Position();
    world.GetTime().SetScale(0);
    paddle->GetTransform().SetPosition({5, 0, 0});
    Steps(30);
    EXPECT_EQ(ball->GetTransform().Position(), before);
    EXPECT_EQ(paddle->GetComponent<RigidBody>()->Position(), (Vec2{0, 0}));
    world.GetTime().SetScale(1);
    Steps(1);
    EXPECT_LT(ball->GetTransform().Position().y, before.y);
}

TEST_F(PhysicsTest, ColliderOnAChildMovesWithTheBodyAbove) {
    SceneObject* root = world.CreateObject("shooter");
    root->GetTransform().SetPosition({2, 0, 0});
    SceneObject* child = world.CreateObject("hitbox", root);
    child->GetTransform().SetLocalPosition({0, 1, 0});
    auto* box = child->AddComponent<BoxCollider>(Vec2{1, 1});  // enabled before the body
    auto* rb = root->AddComponent<RigidBody>(BodyType::Kinematic);
    EXPECT_EQ(box->AttachedBody(), rb);
    EXPECT_EQ(physics.OverlapPoint({2, 1}), box);
    root->GetTransform().SetPosition({5, 0, 0});
    Steps(2);
    EXPECT_EQ(physics.OverlapPoint({5, 1}), box);
    EXPECT_EQ(physics.OverlapPoint({2, 1}), nullptr);

    // Without its body the collider stays, static, where its transform is.
    rb->SetEnabled(false);
    EXPECT_EQ(box->AttachedBody(), nullptr);
    EXPECT_EQ(physics.OverlapPoint({5, 1}), box);
    EXPECT_EQ(physics.BodyCount(), 0u);
}

// The object above a body moves: a dynamic body at rest (awake, so written
// back every step) keeps its place in the world, and a kinematic one, which
// follows its transform, goes along with its parent.
TEST_F(PhysicsTest, BodiesUnderAMovedParent) {
    physics.SetGravity({0, 0});
    SceneObject* holder = world.CreateObject("holder");
    SceneObject* resting = Ball("resting", {1, 0, 0});
    resting->GetTransform().SetParent(&holder->GetTransform());
    auto* restingBody = resting->GetComponent<RigidBody>();
    restingBody->SetSleepingAllowed(false);
    SceneObject* paddle = world.CreateObject("paddle", holder);
    paddle->GetTransform().SetLocalPosition({-3, 0, 0});
    auto* paddleBody = paddle->AddComponent<RigidBody>(BodyType::Kinematic);
    paddle->AddComponent<BoxCollider>(Vec2{1, 1});
    Steps(3);
    ASSERT_TRUE(restingBody->IsAwake());
    ASSERT_EQ(resting->GetTransform().Position(), (Vec3{1, 0, 0}));

    for (float y : {0.5f, 0.75f}) {
        holder->GetTransform().SetPosition({0, y, 0});
        Steps(1);
        EXPECT_EQ(restingBody->Position(), (Vec2{1, 0})) << y;
        EXPECT_NEAR(resting->GetTransform().Position().y, 0, 1e-6) << y;
        EXPECT_NEAR(resting->GetTransform().LocalPosition().y, -y, 1e-6) << y;
        EXPECT_NEAR(paddleBody->Position().y, y, 1e-5) << y;
        EXPECT_NEAR(paddle->GetTransform().Position().y, y, 1e-5) << y;
    }
    Steps(2);
    EXPECT_EQ(paddleBody->Velocity(), (Vec2{0, 0}));
    EXPECT_NEAR(paddleBody->Position().x, -3, 1e-5);
}

TEST_F(PhysicsTest, ScalingACollidersTransformReshapesIt) {
    SceneObject* peg = Peg("peg", {0, 0, 0});
    Steps(1);
    EXPECT_EQ(physics.OverlapPoint({0.8f, 0}), nullptr);
    peg->GetTransform().SetLocalScale({2, 2, 1});  // a jolt
    Steps(1);
    EXPECT_NE(physics.OverlapPoint({0.8f, 0}), nullptr);
    peg->GetTransform().SetLocalScale({0, 0, 0});  // tweened out of view
    Steps(1);
    EXPECT_EQ(physics.OverlapPoint({0.1f, 0}), nullptr);
    peg->GetTransform().SetLocalScale({1, 1, 1});
    peg->GetTransform().SetPosition({3, 0, 0});  // a static collider follows its transform too
    Steps(1);
    EXPECT_NE(physics.OverlapPoint({3.4f, 0}), nullptr);
}

// Static colliders left alone are not placed again each step; a change
// anywhere up the chain, after steps of rest, must still move them.
TEST_F(PhysicsTest, StaticColliderFollowsAnAncestorMovedAfterSteps) {
    struct Case {
        const char* name;
        void (*change)(Transform& grandparent, Transform& parent);
        Vec2 inside, outside;
    };
    const Case cases[] = {
        {"grandparent moved",
         [](Transform& g, Transform&) {
             g.SetLocalPosition({4, 0, 0});
         },
         {5, 0},
         {1, 0}},
        {"parent turned",
         [](Transform&, Transform& p) {
             p.SetLocalRotation(Quat::Euler({0, 0, 90}));
         },
         {0, 1},
         {1, 0}},
        {"parent scaled",
         [](Transform&, Transform& p) {
             p.SetLocalScale({3, 3, 1});
         },
         {3, 0},
         {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        PhysicsSystem& ps = w.Get<PhysicsSystem>();
        SceneObject* grandparent = w.CreateObject("board");
        SceneObject* parent = w.CreateObject("row", grandparent);
        SceneObject* peg = w.CreateObject("peg", parent);
        peg->GetTransform().SetLocalPosition({1, 0, 0});
        peg->AddComponent<CircleCollider>(0.3f);
        w.StepFrames(3, 0.02);
        ASSERT_NE(ps.OverlapPoint({1, 0}), nullptr);
        c.change(grandparent->GetTransform(), parent->GetTransform());
        w.StepFrames(1, 0.02);
        EXPECT_NE(ps.OverlapPoint(c.inside), nullptr);
        EXPECT_EQ(ps.OverlapPoint(c.outside), nullptr);
    }
}

TEST_F(PhysicsTest, BadPolygonsAreReportedAndCollideWithNothing) {
    struct Case {
        std::vector<Vec2> points;
        const char* message;
    };
    const Case cases[] = {
        {{{0, 0}, {1, 1}, {2, 2}}, "polygon collider of 'poly' has no area; it collides with nothing"},
        {{{0, 0}, {1, 0}}, "polygon collider of 'poly' has no area; it collides with nothing"},
        {{{1, 0},
          {0.7f, 0.7f},
          {0, 1},
          {-0.7f, 0.7f},
          {-1, 0},
          {-0.7f, -0.7f},
          {0, -1},
          {0.7f, -0.7f},
          {0.9f, -0.4f}},
         "polygon collider of 'poly' has 9 corners; at most 8 are supported"},
    };
    for (const Case& c : cases) {
        testsupport::LogRecorder log;
        SceneObject* o = world.CreateObject("poly");
        auto* poly = o->AddComponent<PolygonCollider>(c.points);
        physics.Sync();
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
        EXPECT_EQ(Box2DAccess::Fixture(*poly), nullptr);
        world.Destroy(o);
        Steps(1);
    }
    testsupport::LogRecorder log;
    auto* concave = world.CreateObject("poly")->AddComponent<PolygonCollider>(
        std::vector<Vec2>{{-1, -1}, {1, -1}, {0, -0.5f}, {1, 1}, {-1, 1}});
    EXPECT_NE(physics.OverlapPoint({0, -0.9f}), nullptr);  // the hull fills the dent
    EXPECT_TRUE(log.Contains("polygon collider of 'poly' is not convex; its convex hull is used"));
    concave->SetPoints({{0, 0}, {1, 0}, {0, 1}});
    EXPECT_EQ(physics.OverlapPoint({0.5f, 0.6f}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({0.2f, 0.2f}), concave);
}

TEST_F(PhysicsTest, ExceptionInAContactHookIsLoggedAndOthersStillRun) {
    struct Thrower : Component {
        void OnTriggerEntered(Collider&) override { throw std::runtime_error("bad trigger"); }
    };
    testsupport::LogRecorder log;
    SceneObject* zone = Trigger("zone", {0, 0, 0}, {2, 1});
    zone->AddComponent<Thrower>();
    Listen(zone);
    Ball("ball", {0, 1, 0});
    world.StepSeconds(1);
    EXPECT_TRUE(log.Contains("exception in OnTriggerEntered of 'zone': bad trigger"));
    EXPECT_EQ(Count("zone.trigger:ball"), 1);
}

}  // namespace

namespace {

// The collider sits on a child of the body; the ball is destroyed by a frame
// hook (not a contact), as a stage completion disposes every ball.
TEST_F(PhysicsTest, ContactsReachTheBodysObjectAndExitsOfDestroyedBallsComeTheSameFrame) {
    struct ExitProbe : Component {
        RigidBody* seenBody = nullptr;
        bool outsideStep = false;
        void OnTriggerExited(Collider& other) override {
            seenBody = other.AttachedBody();
            outsideStep =
                !GetWorld().GetTime().InFixedStep();  // at the end of the frame, not at a later step
        }
    };
    SceneObject* zone = Trigger("zone", {0, 0, 0}, {4, 4});
    auto* probe = zone->AddComponent<ExitProbe>();
    SceneObject* ball = world.CreateObject("ball");
    auto* rb = ball->AddComponent<RigidBody>();
    rb->SetGravityScale(0);
    world.CreateObject("shape", ball)->AddComponent<CircleCollider>(0.25f);
    Listen(ball);
    Steps(2);
    EXPECT_EQ(Count("ball.trigger:zone"), 1);  // the body's object hears its child's contacts

    struct Disposer : Component {
        SceneObject* target = nullptr;
        void OnFrame() override {
            if (target) GetWorld().Destroy(target);
            target = nullptr;
        }
    };
    world.CreateObject("stage")->AddComponent<Disposer>()->target = ball;
    Steps(1);
    EXPECT_EQ(probe->seenBody, rb);  // traced to the body although the ball is going
    EXPECT_TRUE(probe->outsideStep);
    EXPECT_EQ(Count("ball.untrigger:zone"), 0);
}

}  // namespace

// Moving bodies hand their rotation back without trigonometry: the result must
// be the rotation that the angle gives, across whole and half turns.
TEST(PhysicsMathTest, RotationFromABodysSineAndCosineMatchesTheAngle) {
    using engine::physics_detail::RotationZ;
    for (float a = -9.5f; a <= 9.5f; a += 0.05f) {
        engine::Quat expected = RotationZ(a);
        engine::Quat got = RotationZ(b2Rot(a));
        // q and -q are the same rotation.
        float sign = expected.w * got.w + expected.z * got.z < 0 ? -1.0f : 1.0f;
        EXPECT_NEAR(got.z * sign, expected.z, 1e-5f) << a;
        EXPECT_NEAR(got.w * sign, expected.w, 1e-5f) << a;
        EXPECT_NEAR(got.z * got.z + got.w * got.w, 1.0f, 1e-5f) << a;
    }
}
