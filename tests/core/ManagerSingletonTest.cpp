/*
 * Covers the ways a single shared object is found or made: the SingletonExtension table, the
 * KSingleton component base, and SingletonAsset on top of ResourceAssets. All of them keep their
 * result in static storage, so the fixture empties that storage before and after each test. The
 * tests follow an instance from first lookup through reuse and destruction to the next lookup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/managers/ExampleManager.h"
#include "core/managers/KSingleton.h"
#include "core/managers/ResourceAssets.h"
#include "core/managers/SingletonAsset.h"
#include "core/managers/SingletonExtension.h"
#include "engine/scene/World.h"
#include "tests/support/LogRecorder.h"

using namespace KivCore;
using engine::SceneObject;
using engine::World;

namespace singletontest {

// Abstract, so no instance can be made; used for the refusal case.
struct IService {
    virtual ~IService() = default;
    virtual int Value() = 0;
};
struct PlainService {
    // Works as a mark on the instance: a changed count shows that the same object came back.
    int calls = 0;
};
struct Panel : KSingleton<Panel> {
    int sawakes = 0;
    // Registration happens in the create hook, so adding the component is enough to claim the
    // place or to be turned away.
    void OnCreate() override { InitSingleton(); }
    void SAwake() override { ++sawakes; }
};
struct GameTuning : SingletonAsset<GameTuning> {
    int lives = 3;
};

}  // namespace singletontest

using namespace singletontest;

namespace {

class ManagerSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These statics outlive the test's World and would otherwise hand an instance from one
        // test to the next.
        SingletonExtension::RemoveAll();
        Panel::_instance.Reset();
        GameTuning::_instance.reset();
        ResourceAssets::ClearForTests();
    }
    void TearDown() override { SetUp(); }
    World world;
};

}  // namespace

TEST_F(ManagerSingletonTest, InitSingletonFindsTheFirstActiveManagerForEveryCaller) {
    // Created first but switched off, so a search that ignored the active state would return this
    // one.
    SceneObject* inactive = world.CreateObject("inactive");
    inactive->AddComponent<ExampleManager>();
    inactive->SetActive(false);
    auto* first = world.CreateObject("first")->AddComponent<ExampleManager>();
    auto* second = world.CreateObject("second")->AddComponent<ExampleManager>();
    // The second manager makes the call, yet Instance becomes the first. The lookup searches the
    // world and does not simply register its caller.
    second->KAwake();
    EXPECT_EQ(ExampleManager::Instance, first);
    first->KAwake();
    EXPECT_EQ(ExampleManager::Instance, first);

    // Once destroyed, the table and the instance read none and the next lookup searches again.
    world.Destroy(&first->Owner());
    world.Step(0.02);
    EXPECT_FALSE(ExampleManager::Instance);
    EXPECT_EQ(SingletonExtension::Get<ExampleManager>(), second);
}

TEST_F(ManagerSingletonTest, LookupThatFindsNothingStoresNothing) {
    // Had this miss been stored, the lookup after the manager is added would still return null.
    EXPECT_EQ(SingletonExtension::GetMono<ExampleManager>(), nullptr);
    auto* later = world.CreateObject("later")->AddComponent<ExampleManager>();
    EXPECT_EQ(SingletonExtension::GetMono<ExampleManager>(), later);
}

TEST_F(ManagerSingletonTest, PlainObjectsAreMadeOnceAndInterfacesRefused) {
    PlainService* a = SingletonExtension::Get<PlainService>();
    ASSERT_NE(a, nullptr);
    a->calls = 7;
    EXPECT_EQ(SingletonExtension::GetObject<PlainService>(), a);
    try {
        SingletonExtension::Get<IService>();
        FAIL() << "expected a not-supported error";
    } catch (const NotSupportedError& e) {
        // The message begins with the full type name, including its namespace.
        EXPECT_STREQ(e.what(), "singletontest::IService_SingletonExtension mismatched!");
    }
    SingletonExtension::RemoveAll();
    // Checks the count rather than the pointer, because a new object may be given the old one's
    // address.
    EXPECT_EQ(SingletonExtension::Get<PlainService>()->calls, 0);
}

TEST_F(ManagerSingletonTest, TypeChecks) {
    static_assert(SingletonExtension::IsEngineObject<ExampleManager>());
    static_assert(SingletonExtension::IsEngineComponent<ExampleManager>());
    static_assert(!SingletonExtension::IsEngineComponent<SceneObject>());
    static_assert(SingletonExtension::IsPlainObject<PlainService>());
    static_assert(!SingletonExtension::IsPlainObject<IService>());
    // The type comes first and the base it must derive from second; swapped around, as in the next
    // line, the check is false.
    static_assert(SingletonExtension::CheckIfImplements<ExampleManager, KManagerBase>());
    static_assert(!SingletonExtension::CheckIfImplements<KManagerBase, ExampleManager>());
    EXPECT_EQ(SingletonExtension::EngineComponentType, std::type_index(typeid(engine::Component)));
}

TEST_F(ManagerSingletonTest, KSingletonKeepsTheFirstAndDestroysLaterOnes) {
    SceneObject* firstObject = world.CreateObject("first");
    auto* first = firstObject->AddComponent<Panel>();
    SceneObject* dupObject = world.CreateObject("dup");
    auto* dup = dupObject->AddComponent<Panel>();
    EXPECT_EQ(Panel::Instance(), first);
    EXPECT_EQ(first->sawakes, 1);
    // SAwake runs only for the kept instance. The duplicate can still be read here because no
    // world step has completed its destruction yet.
    EXPECT_EQ(dup->sawakes, 0);
    EXPECT_TRUE(dupObject->IsDestroying());
    EXPECT_FALSE(firstObject->IsDestroying());
}

TEST_F(ManagerSingletonTest, KSingletonSurvivesLoadsOnlyWhenAsked) {
    SceneObject* parent = world.CreateObject("parent");
    // Construction mode delays the create hook, so dontDestroyLoad is already set when
    // InitSingleton runs.
    world.BeginConstruction();
    SceneObject* child = world.CreateObject("panel", parent);
    child->AddComponent<Panel>()->dontDestroyLoad = true;
    world.EndConstruction();
    EXPECT_TRUE(child->SurvivesSceneLoads());
    // Surviving a load also takes the object away from its parent, so that it does not go down
    // with the parent's scene.
    EXPECT_EQ(child->Parent(), nullptr);
}

TEST_F(ManagerSingletonTest, KSingletonInstanceFindsOrMakesOneAndReadsNoneAfterDestroy) {
    Panel* made = Panel::Instance();
    ASSERT_NE(made, nullptr);
    // With no panel in the world, Instance makes a new object and names it after the type.
    EXPECT_EQ(made->Owner().Name(), "Panel");
    EXPECT_EQ(Panel::Instance(), made);
    world.Destroy(&made->Owner());
    world.Step(0.02);
    EXPECT_FALSE(Panel::_instance);
    Panel* again = Panel::Instance();
    ASSERT_NE(again, nullptr);
    // The replacement is a new object that went through the full setup, including one SAwake.
    EXPECT_EQ(again->sawakes, 1);
}

TEST_F(ManagerSingletonTest, SingletonAssetLogsAMissingAssetAndRetries) {
    testsupport::LogRecorder log;
    // The miss is logged but not remembered, so the same call succeeds once the asset is
    // registered below.
    EXPECT_EQ(GameTuning::Instance(), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "Couldn't find GameTuning in resources folder");

    int loads = 0;
    ResourceAssets::Register<GameTuning>("GameTuning", [&] {
        ++loads;
        auto asset = std::make_shared<GameTuning>();
        asset->lives = 5;
        return asset;
    });
    ASSERT_NE(GameTuning::Instance(), nullptr);
    EXPECT_EQ(GameTuning::Instance()->lives, 5);
    // Two reads of Instance led to one load, so the asset is kept after the first success.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ManagerSingletonTest, ResourcesRefuseAnAssetOfAnotherType) {
    ResourceAssets::Register<PlainService>("GameTuning", [] { return std::make_shared<PlainService>(); });
    // Has looks at the name alone, while Load also compares the type and returns null on a
    // mismatch.
    EXPECT_TRUE(ResourceAssets::Has("GameTuning"));
    EXPECT_EQ(ResourceAssets::Load<GameTuning>("GameTuning"), nullptr);
    EXPECT_NE(ResourceAssets::Load<PlainService>("GameTuning"), nullptr);
}
