/*
 * Drives KManagerBuilder through a real World and checks the order in which managers are created,
 * awakened and started. Templates registered by name supply the clones, and each Recorder appends
 * its hooks to g_calls. BuildScene fills in a builder whose awake step runs at EndConstruction,
 * and its start step follows in the next World::Step. Core managers are tracked in static state
 * that outlives a World, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/managers/CoreManager.h"
#include "core/managers/KManagerBuilder.h"
#include "core/managers/SingletonExtension.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/LogRecorder.h"

using namespace KivCore;
using engine::SceneObject;
using engine::World;

namespace managertest {

// Managers and builder callbacks write to this one list, so their order relative to each other can
// be checked. Tests clear it between the awake and start steps.
std::vector<std::string> g_calls;

struct Recorder : KManagerBase {
    std::string id;
    bool throwOnAwake = false;
    explicit Recorder(std::string i) : id(std::move(i)) {}
    void OnCreate() override {
        KManagerBase::OnCreate();
        g_calls.push_back(id + ".create");
    }
    void KAwake() override {
        // Throws before recording, so a failed awake leaves no entry in the list.
        if (throwOnAwake) throw std::runtime_error("awake failed");
        g_calls.push_back(id + ".awake");
    }
    void KStart() override { g_calls.push_back(id + ".start"); }
};

void RegisterManagerTemplate(const std::string& name, bool throwOnAwake = false) {
    // The name and flag are captured by value because the registered template is called long after
    // this function has returned.
    engine::Templates::Register(name, [name, throwOnAwake](World& w, SceneObject* parent) {
        SceneObject* o = w.CreateObject(name, parent);
        // Setting the flag after the component is added is early enough, because only KAwake reads
        // it.
        o->AddComponent<Recorder>(name)->throwOnAwake = throwOnAwake;
        return o;
    });
}

std::shared_ptr<KManagersCatalog> Catalog(std::vector<std::string> names) {
    auto c = std::make_shared<KManagersCatalog>();
    c->managerList = std::move(names);
    return c;
}

}  // namespace managertest

using namespace managertest;

namespace {

class ManagerBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        // The builder's static lists and flags would otherwise carry over, and a later test would
        // find its core managers already built.
        KManagerBuilder::ResetProcessStateForTests();
        SingletonExtension::RemoveAll();
        for (const char* n : {"CoreA", "CoreB", "ExtA", "ExtB"}) RegisterManagerTemplate(n);
        RegisterManagerTemplate("Broken", true);
        // This template makes an object without any manager component, for the case where the
        // builder has to skip an entry.
        engine::Templates::Register(
            "NotAManager", [](World& w, SceneObject* parent) { return w.CreateObject("plain", parent); });
    }
    void TearDown() override { KManagerBuilder::ResetProcessStateForTests(); }

    // A scene as the engine builds one: every object exists before any hook runs.
    KManagerBuilder* BuildScene(std::shared_ptr<KManagersCatalog> core,
                                std::shared_ptr<KManagersCatalog> local,
                                const std::vector<std::string>& sceneManagers = {}) {
        // Hooks are held back until EndConstruction. Without that, the builder could run its awake
        // step before its catalogues, scene managers and callbacks are filled in below.
        world.BeginConstruction();
        SceneObject* root = world.CreateObject("Builder");
        auto* builder = root->AddComponent<KManagerBuilder>();
        builder->coreManagersData = std::move(core);
        builder->localManagerCatalog = std::move(local);
        for (const std::string& id : sceneManagers) {
            // An empty id stands for an empty slot in the scene list, stored as a reference to
            // nothing.
            if (id.empty()) {
                builder->sceneManagersList.emplace_back();
                continue;
            }
            builder->sceneManagersList.emplace_back(world.CreateObject(id)->AddComponent<Recorder>(id));
        }
        builder->initFinishedEvent = [] { g_calls.push_back("initFinished"); };
        builder->buildFinishedEvent = [] { g_calls.push_back("buildFinished"); };
        world.EndConstruction();
        return builder;
    }

    World world;
};

}  // namespace

TEST_F(ManagerBuilderTest, AwakensThenStartsCoreExternalAndSceneManagersInOrder) {
    BuildScene(Catalog({"CoreA", "CoreB"}), Catalog({"ExtA", "ExtB"}), {"Scene1"});
    // The scene manager's create hook belongs to scene construction, not to the builder, so it is
    // left out of the order under test.
    std::erase_if(g_calls, [](const std::string& c) { return c == "Scene1.create"; });
    // Clones wake up before the builder awakens them, core all instantiated first.
    std::vector<std::string> awake{"CoreA.create", "CoreB.create", "CoreA.awake", "CoreB.awake",
                                   "ExtA.create",  "ExtB.create",  "ExtA.awake",  "ExtB.awake",
                                   "Scene1.awake", "initFinished"};
    EXPECT_EQ(g_calls, awake);
    g_calls.clear();
    world.Step(1.0 / 60);
    // Starting follows the order of awakening: core, external, then scene managers, with the
    // callback last.
    std::vector<std::string> start{"CoreA.start", "CoreB.start",  "ExtA.start",
                                   "ExtB.start",  "Scene1.start", "buildFinished"};
    EXPECT_EQ(g_calls, start);
}

TEST_F(ManagerBuilderTest, CoreManagersAreGlobalAndBuiltOncePerProcess) {
    BuildScene(Catalog({"CoreA"}), Catalog({"ExtA"}));
    world.Step(1.0 / 60);
    ASSERT_EQ(KManagerBuilder::SpawnedCoreManagerList.size(), 1u);
    // These references are copied before the second scene replaces the lists. They can then tell
    // which manager is still alive after the load.
    engine::Ref<KManagerBase> core = KManagerBuilder::SpawnedCoreManagerList[0];
    engine::Ref<KManagerBase> ext = KManagerBuilder::SpawnedExternalManagerList[0];
    EXPECT_TRUE(core->Owner().SurvivesSceneLoads());
    EXPECT_EQ(core->Owner().Parent(), nullptr);
    EXPECT_FALSE(ext->Owner().SurvivesSceneLoads());

    engine::Scenes::Register("SecondScene", [this](World&) {
        // CoreB is new in this catalogue, yet it must not appear in the calls: once the core step
        // has run in this process, later builders skip it whatever their catalogue holds.
        BuildScene(Catalog({"CoreA", "CoreB"}), Catalog({"ExtB"}));
    });
    g_calls.clear();
    world.LoadScene("SecondScene");
    world.Step(1.0 / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"ExtB.create", "ExtB.awake", "initFinished", "ExtB.start",
                                                 "buildFinished"}));
    EXPECT_TRUE(core);  // survived the load
    EXPECT_FALSE(ext);  // went with its scene
    // The list was rebuilt for the new scene; had ExtB been added behind the dead ExtA, the size
    // would be 2.
    EXPECT_EQ(KManagerBuilder::SpawnedExternalManagerList.size(), 1u);
}

TEST_F(ManagerBuilderTest, FirstBuilderWithoutCoreCatalogLeavesCoreForALaterOne) {
    BuildScene(nullptr, nullptr);
    // With no core catalogue the flags stay false, so the builder does not use up the single core
    // build.
    EXPECT_FALSE(KManagerBuilder::_isManagersInitOnce);
    world.Step(1.0 / 60);
    EXPECT_FALSE(KManagerBuilder::_isManagersStartedOnce);
    g_calls.clear();
    BuildScene(Catalog({"CoreA"}), nullptr);
    world.Step(1.0 / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"CoreA.create", "CoreA.awake", "initFinished", "CoreA.start",
                                                 "buildFinished"}));
}

TEST_F(ManagerBuilderTest, BlankUnknownAndNonManagerEntriesAreSkippedInPlace) {
    testsupport::LogRecorder log;
    // Of the five core entries only CoreA and CoreB produce a manager. A skipped entry neither
    // ends the loop nor leaves an empty place in the spawned list, hence the size of 2.
    BuildScene(Catalog({"", "CoreA", "NoSuchTemplate", "NotAManager", "CoreB"}), nullptr, {"", "Scene1"});
    std::erase_if(g_calls, [](const std::string& c) { return c.ends_with(".create"); });
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"CoreA.awake", "CoreB.awake", "Scene1.awake", "initFinished"}));
    EXPECT_EQ(KManagerBuilder::SpawnedCoreManagerList.size(), 2u);
    EXPECT_TRUE(log.Contains("unknown template 'NoSuchTemplate'"));
    EXPECT_TRUE(log.Contains("manager template 'NotAManager' holds no manager component"));
}

TEST_F(ManagerBuilderTest, ThrowingAwakeEndsTheStepAndSkipsItsCallback) {
    testsupport::LogRecorder log;
    // The exception from Broken ends the whole awake step: CoreB is not awakened, ExtA is never
    // created and initFinished is not called. CoreB is still started below because all core clones
    // are made before the first one is awakened.
    BuildScene(Catalog({"CoreA", "Broken", "CoreB"}), Catalog({"ExtA"}));
    std::erase_if(g_calls, [](const std::string& c) { return c.ends_with(".create"); });
    EXPECT_EQ(g_calls, std::vector<std::string>{"CoreA.awake"});
    EXPECT_TRUE(log.Contains("awake failed"));
    // The start step still runs on the first frame, and starts what was spawned.
    g_calls.clear();
    world.Step(1.0 / 60);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"CoreA.start", "Broken.start", "CoreB.start", "buildFinished"}));
}

TEST_F(ManagerBuilderTest, CoreManagerSetsFrameRateAndItsInstanceEndsWithIt) {
    engine::Templates::Register("Core", [](World& w, SceneObject* parent) {
        SceneObject* o = w.CreateObject("Core", parent);
        o->AddComponent<CoreManager>();
        return o;
    });
    // Starts at 30 so that the change to 60 by the core manager is visible.
    world.SetTargetFrameRate(30);
    BuildScene(Catalog({"Core"}), nullptr);
    ASSERT_TRUE(CoreManager::Instance);
    EXPECT_EQ(world.TargetFrameRate(), 60);
    EXPECT_EQ(world.Get<engine::TweenSystem>().TweenCapacity(), 300);
    EXPECT_EQ(world.Get<engine::TweenSystem>().SequenceCapacity(), 100);
    EXPECT_EQ(SingletonExtension::Get<CoreManager>(), CoreManager::Instance.Get());

    // Destroying takes effect in two stages. The lookup stops returning the manager at once, and
    // after the next step the references read as none.
    world.Destroy(&CoreManager::Instance->Owner());
    EXPECT_EQ(SingletonExtension::Get<CoreManager>(), nullptr);  // destroyed: no longer found
    world.Step(1.0 / 60);
    EXPECT_FALSE(CoreManager::Instance);
    // The slot stays in the list after its manager is gone, so code walking the list must test
    // each reference before using it.
    EXPECT_FALSE(KManagerBuilder::SpawnedCoreManagerList[0]);
}
