#include "core/save/SaveManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/RBuss.h"
#include "core/managers/KManagerBuilder.h"
#include "core/managers/SingletonExtension.h"
#include "core/save/GlobalMainSave.h"
#include "core/save/InGameMainSave.h"
#include "core/save/SaveREvents.h"
#include "core/save/SaveStatic.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"

using namespace KivCore;
using engine::Files;

namespace {

class SaveManagerTest : public ::testing::Test {
protected:
    SaveManagerTest() {
        KSaver::Clear();
        SingletonExtension::RemoveAll();
        SaveStatic::ActiveSaveIndex = 0;
        SaveStatic::HasSave = false;
        RBuss::OnEvent<SaveREvents::LoadREvent>().Subscribe(
            [this](const auto&) { events.push_back("load"); });
        RBuss::OnEvent<SaveREvents::SavedREvent>().Subscribe([this](const auto&) {
            // Published before the records are written.
            events.push_back("saved:" + Files::Read(dir.File("GlobalMain.kiv")).contents.substr(3));
        });
    }
    ~SaveManagerTest() override {
        RBuss::ClearSubs();
        KSaver::Clear();
        SingletonExtension::RemoveAll();
        KManagerBuilder::ResetProcessStateForTests();
    }

    SaveManager* Spawn() { return world.CreateObject("SaveManager")->AddComponent<SaveManager>(); }
    std::string Contents(const char* name) { return Files::Read(dir.File(name)).contents; }

    testsupport::TempDataDir dir;
    engine::World world;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(SaveManagerTest, AwakeLoadsEveryRecordAndMirrorsTheGlobalValues) {
    ASSERT_TRUE(Files::WriteWhole(dir.File("GlobalMain.kiv"), R"({"activeSaveIndex":3,"hasSave":true})"));
    SaveManager* manager = Spawn();
    manager->KAwake();
    EXPECT_EQ(SaveManager::Instance.Get(), manager);
    EXPECT_TRUE(SaveStatic::HasSave);
    EXPECT_EQ(SaveStatic::ActiveSaveIndex, 3);
    // SetHasSave writes the record back, now in the stored form.
    EXPECT_EQ(Contents("GlobalMain.kiv"), "\xEF\xBB\xBF{\"activeSaveIndex\":3,\"hasSave\":true}");
    EXPECT_EQ(Contents("IngameMain.kiv"), "\xEF\xBB\xBF{}");
    EXPECT_TRUE(events.empty()) << "nothing is announced before the start";
    manager->KStart();
    EXPECT_EQ(events, (std::vector<std::string>{"load"}));
}

TEST_F(SaveManagerTest, GarbageGlobalFileStartsFromDefaultsAndIsKeptAside) {
    ASSERT_TRUE(Files::WriteWhole(dir.File("GlobalMain.kiv"), "\xEF\xBB\xBF{\"activeSaveIndex\":3,\"hasS"));
    testsupport::LogRecorder log;
    Spawn()->KAwake();
    EXPECT_FALSE(SaveStatic::HasSave);
    EXPECT_EQ(SaveStatic::ActiveSaveIndex, 0);
    EXPECT_EQ(Contents("GlobalMain.kiv"), "\xEF\xBB\xBF{\"activeSaveIndex\":0,\"hasSave\":false}");
    EXPECT_EQ(Contents("GlobalMain.kiv.bad"), "\xEF\xBB\xBF{\"activeSaveIndex\":3,\"hasS");
    EXPECT_TRUE(log.Contains("GlobalMainSave starts from its defaults"));
}

TEST_F(SaveManagerTest, QuitAnnouncesAndSavesEverythingOnlyOnce) {
    SaveManager* manager = Spawn();
    manager->KAwake();
    world.Step(1.0 / 60);
    KSaver::GetSaveData<GlobalMainSave>().activeSaveIndex = 8;  // changed but not saved by its owner
    ASSERT_TRUE(Files::Remove(dir.File("IngameMain.kiv")));
    world.Quit();
    EXPECT_EQ(events, (std::vector<std::string>{R"(saved:{"activeSaveIndex":0,"hasSave":false})"}));
    EXPECT_EQ(Contents("GlobalMain.kiv"), "\xEF\xBB\xBF{\"activeSaveIndex\":8,\"hasSave\":false}");
    EXPECT_EQ(Contents("IngameMain.kiv"), "\xEF\xBB\xBF{}");
    manager->OnQuit();
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(SaveManagerTest, BuiltFromTheCoreCatalogItLoadsBeforeAnyStart) {
    engine::Templates::Register("SaveManagerTestTemplate", [](engine::World& w, engine::SceneObject* parent) {
        engine::SceneObject* object = w.CreateObject("SaveManager", parent);
        object->AddComponent<SaveManager>();
        return object;
    });
    auto catalog = std::make_shared<KManagersCatalog>();
    catalog->managerList = {"SaveManagerTestTemplate"};
    world.BeginConstruction();
    world.CreateObject("builder")->AddComponent<KManagerBuilder>()->coreManagersData = catalog;
    world.EndConstruction();
    EXPECT_TRUE(Files::Exists(dir.File("GlobalMain.kiv"))) << "loaded when awakened";
    EXPECT_TRUE(events.empty());
    world.Step(1.0 / 60);
    EXPECT_TRUE(Files::Exists(dir.File("GlobalMain.kiv")));
    EXPECT_TRUE(Files::Exists(dir.File("IngameMain.kiv")));
    EXPECT_EQ(events, (std::vector<std::string>{"load"}));
    ASSERT_TRUE(SaveManager::Instance);
}
