/*
 * Tests how objects, components, transforms, scenes and systems live within a World. Cases about
 * hooks attach Recorder components, which append their id and the hook's name to the global
 * g_calls, and compare that list after creating, activating, stepping or destroying. Destruction
 * has two stages, which several cases rely on: an object is disabled and no longer found at once,
 * but is freed when the frame ends. The transform cases compare world and local poses with values
 * worked out by hand or reached by a second route, and the last test checks that worlds share no
 * systems.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "tests/support/LogRecorder.h"

using namespace engine;

namespace {

// Global, so hooks that run while a world is being torn down still have a list to write to. SetUp
// clears it, because the previous test's world may have added such calls.
std::vector<std::string> g_calls;

struct Recorder : Component {
    std::string id;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void OnCreate() override { g_calls.push_back(id + ".create"); }
    void OnEnable() override { g_calls.push_back(id + ".enable"); }
    void OnFirstFrame() override { g_calls.push_back(id + ".first"); }
    void OnFrame() override { g_calls.push_back(id + ".frame"); }
    void OnPhysicsStep() override { g_calls.push_back(id + ".physics"); }
    void OnLateFrame() override { g_calls.push_back(id + ".late"); }
    void OnDisable() override { g_calls.push_back(id + ".disable"); }
    void OnDestroyed() override { g_calls.push_back(id + ".destroyed"); }
};

// Throws in every frame, to show that the world catches per hook and goes on.
struct Thrower : Component {
    void OnFrame() override { throw std::runtime_error("boom"); }
};

// The two lookup paths need one type that is final and one that can be derived from.
struct Sealed final : Component {};
struct Open : Component {};
struct Derived : Open {};

class SceneObjectTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    World world;
};

}  // namespace

TEST_F(SceneObjectTest, FrameRunsHooksInPhaseOrder) {
    world.CreateObject("a")->AddComponent<Recorder>("a");
    world.Step(0.02);
    // One step of 0.02 s holds exactly one physics step, and it comes before the frame hook.
    std::vector<std::string> expected{"a.create", "a.enable", "a.first", "a.physics", "a.frame", "a.late"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(SceneObjectTest, TemplateCloneIsAwakeBeforeInstantiateReturns) {
    // The builder only makes the objects; it runs no hooks itself. They fire once the whole tree
    // stands, parent before child, and still inside Instantiate.
    Templates::Register("pair", [](World& w, SceneObject* parent) {
        SceneObject* root = w.CreateObject("root", parent);
        root->AddComponent<Recorder>("root");
        // Children exist before any hook runs, so a creation hook can find them.
        w.CreateObject("child", root)->AddComponent<Recorder>("child");
        return root;
    });
    SceneObject* clone = world.Instantiate("pair");
    ASSERT_NE(clone, nullptr);
    std::vector<std::string> expected{"root.create", "root.enable", "child.create", "child.enable"};
    // No step has been made, so neither a first-frame nor a frame hook may appear yet.
    EXPECT_EQ(g_calls, expected);
    EXPECT_NE(clone->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(world.Instantiate("missing"), nullptr);
}

// Final types are looked up by their exact type, the others by a cast: both
// must find the same components, subtypes included, and pass over ones going.
TEST_F(SceneObjectTest, ComponentLookupByTypeFindsSubtypesAndSkipsDestroyed) {
    SceneObject* o = world.CreateObject("o");
    Sealed* first = o->AddComponent<Sealed>();
    Derived* derived = o->AddComponent<Derived>();
    Sealed* second = o->AddComponent<Sealed>();
    SceneObject* child = world.CreateObject("child", o);
    Sealed* inChild = child->AddComponent<Sealed>();

    EXPECT_EQ(o->GetComponent<Sealed>(), first);
    // Found through its base type, although the component was added as Derived.
    EXPECT_EQ(o->GetComponent<Open>(), derived);
    EXPECT_EQ(child->GetComponent<Open>(), nullptr);
    // Results keep the order in which components were added, with the object's own before those of
    // its children.
    EXPECT_EQ(o->GetComponents<Sealed>(), (std::vector<Sealed*>{first, second}));
    EXPECT_EQ(o->GetComponentsInChildren<Sealed>(), (std::vector<Sealed*>{first, second, inChild}));
    // The component is not freed until a frame ends, yet lookups must pass over it from here on.
    world.Destroy(first);
    EXPECT_EQ(o->GetComponent<Sealed>(), second);
    // The search upwards begins at the object itself, so the child's own component wins over the
    // parent's.
    EXPECT_EQ(child->GetComponentInParent<Sealed>(), inChild);
    EXPECT_EQ(o->GetComponentInChildren<Derived>(), derived);
}

TEST_F(SceneObjectTest, DestroyDisablesNowAndFreesAtEndOfFrame) {
    SceneObject* o = world.CreateObject("o");
    Ref<Recorder> ref = o->AddComponent<Recorder>("o");
    Ref<SceneObject> objRef = o;
    world.Step(0.02);
    g_calls.clear();
    world.Destroy(o);
    // Disabling happens inside Destroy, while the destroyed hook waits for the end of the frame.
    // The next step adds no "o.frame", so a component on its way out gets no more frame hooks.
    EXPECT_EQ(g_calls, std::vector<std::string>{"o.disable"});
    EXPECT_TRUE(ref);  // still there until the frame ends
    world.Step(0.02);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"o.disable", "o.destroyed"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objRef);
}

TEST_F(SceneObjectTest, InactiveObjectWakesOnFirstActivation) {
    SceneObject* parent = world.CreateObject("p");
    parent->SetActive(false);
    // The child is active itself, but its parent is not, so even the creation hook is held back
    // until the parent is switched on.
    world.CreateObject("c", parent)->AddComponent<Recorder>("c");
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.create", "c.enable"}));
    parent->SetActive(false);
    EXPECT_EQ(g_calls.back(), "c.disable");
    // The plain search skips components on inactive objects; passing true includes them.
    EXPECT_EQ(world.FindFirst<Recorder>(), nullptr);
    EXPECT_NE(world.FindFirst<Recorder>(true), nullptr);
}

TEST_F(SceneObjectTest, ExceptionInOneHookDoesNotStopOthers) {
    testsupport::LogRecorder log;
    // Created before the recorder, so its exception comes up ahead of the hook that must still
    // run.
    world.CreateObject("t")->AddComponent<Thrower>();
    world.CreateObject("r")->AddComponent<Recorder>("r");
    world.Step(0.02);
    world.Step(0.02);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.frame"), 2);
}

TEST_F(SceneObjectTest, ComponentEnabledDuringFrameRunsFromNextFrame) {
    struct Spawner : Component {
        bool done = false;
        void OnFrame() override {
            if (done) return;
            // Limits the spawner to one object, so a count of 1 after the second step comes from a
            // single recorder.
            done = true;
            GetWorld().CreateObject("late")->AddComponent<Recorder>("late");
        }
    };
    world.CreateObject("s")->AddComponent<Spawner>();
    world.Step(0.02);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "late.frame"), 0);
    world.Step(0.02);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "late.frame"), 1);
}

TEST(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
    World world;
    SceneObject* parent = world.CreateObject("p");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* child = world.CreateObject("c");
    child->GetTransform().SetPosition({12, 4, 0});

    // Keeping the world pose, the local position becomes ((12 - 10) / 2, (4 - 0) / 2) = (1, 2),
    // since the parent sits at x = 10 with scale 2.
    child->GetTransform().SetParent(&parent->GetTransform(), true);
    EXPECT_NEAR(child->GetTransform().Position().x, 12, 1e-5);
    EXPECT_NEAR(child->GetTransform().LocalPosition().x, 1, 1e-5);
    EXPECT_NEAR(child->GetTransform().LocalPosition().y, 2, 1e-5);

    // With false the local numbers stay and the world pose changes: without a parent, local (1, 2)
    // is now also the world position.
    child->GetTransform().SetParent(nullptr, false);
    EXPECT_NEAR(child->GetTransform().Position().x, 1, 1e-5);

    parent->GetTransform().SetRotation(Quat::Euler(0, 0, 90));
    // The parent's pose applies scale, then rotation, then position: (1, 2) becomes (2, 4), a
    // quarter turn makes it (-4, 2), and adding 10 to x gives (6, 2).
    child->GetTransform().SetParent(&parent->GetTransform(), false);
    Vec3 p = child->GetTransform().Position();
    EXPECT_NEAR(p.x, 10 - 4, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
}

// World poses are kept between reads: every change anywhere up the chain, and
// a move to another parent, must show in a grandchild read before and after.
TEST(TransformTest, KeptWorldPoseFollowsEveryChangeAboveIt) {
    struct Case {
        const char* name;
        std::function<void(Transform& root, Transform& middle, Transform& other)> change;
        Vec3 expected;  // the grandchild's world position afterwards
    };
    // Before each change the leaf stands at (1, 1, 0): the middle adds (1, 0, 0) and the leaf (0,
    // 1, 0). Scaling the root by 3 gives (3, 3, 0). Turning the middle by 90 degrees swings the
    // leaf's offset to (-1, 0, 0), which cancels the middle's own 1. Under the other parent, which
    // stands at x = 100, the leaf lands at 101.
    const std::vector<Case> cases = {
        {"root moved",
         [](Transform& r, Transform&, Transform&) {
             r.SetLocalPosition({5, 0, 0});
         },
         {6, 1, 0}},
        {"root scaled",
         [](Transform& r, Transform&, Transform&) {
             r.SetLocalScale({3, 3, 3});
         },
         {3, 3, 0}},
        {"middle turned",
         [](Transform&, Transform& m, Transform&) { m.SetLocalRotation(Quat::Euler(0, 0, 90)); },
         {0, 0, 0}},
        {"middle set in world",
         [](Transform&, Transform& m, Transform&) {
             m.SetPosition({-2, 0, 0});
         },
         {-2, 1, 0}},
        {"middle moved to another parent",
         [](Transform&, Transform& m, Transform& o) { m.SetParent(&o, false); },
         {101, 1, 0}},
    };
    for (const Case& c : cases) {
        World world;
        Transform& root = world.CreateObject("root")->GetTransform();
        Transform& other = world.CreateObject("other")->GetTransform();
        other.SetLocalPosition({100, 0, 0});
        Transform& middle = world.CreateObject("middle", &root.Owner())->GetTransform();
        middle.SetLocalPosition({1, 0, 0});
        Transform& leaf = world.CreateObject("leaf", &middle.Owner())->GetTransform();
        leaf.SetLocalPosition({0, 1, 0});
        ASSERT_NEAR(leaf.Position().x, 1, 1e-5) << c.name;  // read once, so it is kept
        c.change(root, middle, other);
        Vec3 p = leaf.Position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4) << c.name;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4) << c.name;
        // Mapping the leaf's origin must give the same place as Position, so a stale pose cannot
        // hide behind either of the two calls.
        EXPECT_NEAR(leaf.TransformPoint({0, 0, 0}).x, c.expected.x, 1e-4) << c.name;
    }
}

// Setting both at once must leave exactly the local pose the two setters give,
// under every kind of parent, and must still reach a child read before.
TEST(TransformTest, PositionAndRotationTogetherMatchTheTwoSetters) {
    struct Case {
        const char* name;
        Vec3 parentPosition;
        Quat parentRotation;
        Vec3 parentScale;
    };
    const std::vector<Case> cases = {
        {"no parent", {}, {}, {1, 1, 1}},
        {"a parent at the origin", {}, {}, {1, 1, 1}},
        {"turned, moved and scaled", {3.3f, -1.7f, 0.4f}, Quat::Euler(10, 20, 37), {1.5f, 0.7f, 2}},
        {"flattened to nothing on one axis", {1, 2, 3}, Quat::Euler(0, 0, -71), {0, 2, 1}},
    };
    const Vec3 position{0.731f, -2.113f, 0.25f};
    const Quat rotation = Quat::Euler(0, 0, 123.4f);
    for (const Case& c : cases) {
        World world;
        // The first two rows hold the same values, so the name is what tells them apart. It is
        // made a std::string because comparing two char pointers would compare addresses.
        SceneObject* parent = c.name == std::string("no parent") ? nullptr : world.CreateObject("parent");
        if (parent) {
            parent->GetTransform().SetLocalPosition(c.parentPosition);
            parent->GetTransform().SetLocalRotation(c.parentRotation);
            parent->GetTransform().SetLocalScale(c.parentScale);
        }
        Transform& apart = world.CreateObject("apart", parent)->GetTransform();
        Transform& together = world.CreateObject("together", parent)->GetTransform();
        Transform& child = world.CreateObject("child", &together.Owner())->GetTransform();
        child.SetLocalPosition({0, 1, 0});
        child.Position();  // kept, so the change below must reach it

        apart.SetPosition(position);
        apart.SetRotation(rotation);
        together.SetPositionAndRotation(position, rotation);
        // The two ways are compared with each other and not with the requested position: under a
        // parent scaled to 0 on x, no local position can reach an arbitrary world x.
        EXPECT_EQ(together.LocalPosition(), apart.LocalPosition()) << c.name;
        EXPECT_EQ(together.LocalRotation(), apart.LocalRotation()) << c.name;
        // The child sits at local (0, 1, 0), so it must stand where the other object maps that
        // same point.
        EXPECT_EQ(child.Position(), apart.TransformPoint({0, 1, 0})) << c.name;
    }
}

TEST(SceneLoadTest, LoadReplacesSceneAndKeepsSurvivors) {
    World world;
    Scenes::Register("One", [](World& w) { w.CreateObject("in-one"); });
    Scenes::Register("Two", [](World& w) { w.CreateObject("in-two"); });
    world.LoadScene("One");
    world.FindObject("in-one")->SetSurvivesSceneLoads();
    // Made after the load and not marked, so it goes away with the scene, unlike the object marked
    // just above.
    world.CreateObject("temp");
    world.LoadScene("Two");
    EXPECT_NE(world.FindObject("in-one"), nullptr);
    EXPECT_NE(world.FindObject("in-two"), nullptr);
    EXPECT_EQ(world.FindObject("temp"), nullptr);

    auto op = world.LoadSceneAsync("One");
    // Holds the new scene back: progress stops at 0.9 and the load stays unfinished however many
    // frames pass, until activation is allowed and one more step is made.
    op->AllowActivation(false);
    world.StepFrames(10);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    op->AllowActivation(true);
    world.Step(0.02);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(world.ActiveScene().Name(), "One");
}

// Pooled objects are made and put away before their first frame; taken out
// frames later they start then, in the order they were first enabled.
TEST_F(SceneObjectTest, ComponentPutAwayBeforeItsFirstFrameStartsWhenTakenOut) {
    SceneObject* a = world.CreateObject("a");
    a->AddComponent<Recorder>("a");
    SceneObject* c = world.CreateObject("c");
    c->AddComponent<Recorder>("c");
    a->SetActive(false);
    c->SetActive(false);
    // Frames pass while both objects are off, so a first-frame hook that is still owed must
    // neither run nor be forgotten.
    for (int i = 0; i < 5; ++i) world.Step(0.02);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.first"), 0);
    g_calls.clear();
    // Taken out in the reverse order on purpose: the first-frame hooks must still follow the order
    // of the first enabling, a before c.
    c->SetActive(true);
    a->SetActive(true);
    world.Step(0.02);
    std::vector<std::string> firsts;
    for (const auto& call : g_calls)
        if (call.ends_with(".first")) firsts.push_back(call);
    EXPECT_EQ(firsts, (std::vector<std::string>{"a.first", "c.first"}));
    a->SetActive(false);
    a->SetActive(true);
    world.Step(0.02);
    // The list was cleared before the objects were taken out, so the 1 is the call checked above;
    // switching off and on again does not repeat it.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.first"), 1);
}

// Systems are made on first use, one of each kind per world, and a world
// knows only its own: another world's making one leaves it without.
namespace {
// Get builds a system by passing it the world, which is why the constructor takes one even though
// it goes unused here.
struct CountingSystem : WorldSystem {
    static constexpr int kOrder = 0;
    explicit CountingSystem(World&) {}
};
struct OtherSystem : WorldSystem {
    static constexpr int kOrder = 1;
    explicit OtherSystem(World&) {}
};
}  // namespace

TEST(WorldSystemsTest, EachWorldMakesItsOwnSystemOfEachKindOnFirstUse) {
    World first;
    // Find only looks and gives null when there is nothing, while Get makes the system on its
    // first call and returns that same one afterwards.
    EXPECT_EQ(first.Find<CountingSystem>(), nullptr);
    CountingSystem& made = first.Get<CountingSystem>();
    EXPECT_EQ(&first.Get<CountingSystem>(), &made);
    EXPECT_EQ(first.Find<CountingSystem>(), &made);
    EXPECT_EQ(first.Find<OtherSystem>(), nullptr);

    World second;
    EXPECT_EQ(second.Find<CountingSystem>(), nullptr);
    // Both worlds are alive here, so different addresses prove two separate systems and not one
    // that was freed and made again.
    EXPECT_NE(&second.Get<CountingSystem>(), &made);
    second.Get<OtherSystem>();
    EXPECT_NE(second.Find<OtherSystem>(), nullptr);
    EXPECT_EQ(first.Find<OtherSystem>(), nullptr);
}
