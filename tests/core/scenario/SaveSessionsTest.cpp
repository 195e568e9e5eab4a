/*
 * Plays three runs of the game against one temporary data folder and checks what each run finds of
 * the progress made before it. A Session resets the static state that outlives a world, builds a
 * scene with the save manager, runs a callback between frames and quits, so a later run can only
 * learn of an earlier one through the files. The first run sets values, the second changes one
 * without saving, and the third starts after one file was overwritten.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/events/RBuss.h"
#include "core/managers/KManagerBuilder.h"
#include "core/managers/SingletonExtension.h"
#include "core/save/GlobalMainSave.h"
#include "core/save/SaveManager.h"
#include "core/save/SaveStatic.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"

using namespace KivCore;
using engine::Files;

namespace {

// One run of the game as far as saving goes: a fresh process state, a scene
// whose builder spawns the save manager, some frames, a quit.
class Session {
public:
    template <class Play>
    explicit Session(Play&& play) {
        // These statics live as long as the process; without the resets a later session would find
        // the old values in memory and pass without reading a file.
        KSaver::Clear();
        SingletonExtension::RemoveAll();
        KManagerBuilder::ResetProcessStateForTests();
        SaveStatic::ActiveSaveIndex = 0;
        SaveStatic::HasSave = false;
        engine::Templates::Register("SaveSessionsManager", [](engine::World& w, engine::SceneObject* parent) {
            engine::SceneObject* object = w.CreateObject("SaveManager", parent);
            object->AddComponent<SaveManager>();
            return object;
        });
        engine::World world;
        auto catalog = std::make_shared<KManagersCatalog>();
        catalog->managerList = {"SaveSessionsManager"};
        world.BeginConstruction();
        world.CreateObject("builder")->AddComponent<KManagerBuilder>()->coreManagersData = catalog;
        world.EndConstruction();
        world.StepFrames(3);
        // The frames before this call give the builder time to spawn the manager. The callback has
        // to come before Quit, since that is where an unsaved change is written.
        play();
        world.StepFrames(3);
        world.Quit();
        RBuss::ClearSubs();
    }
};

}  // namespace

TEST(SaveSessionsTest, ProgressSurvivesRestartsAndABadFileCostsOnlyThatRecord) {
    testsupport::TempDataDir dir;
    Session first([] {
        SaveStatic::SetHasSave(true);
        SaveStatic::SetActiveSaveIndex(2, false);
    });
    Session second([] {
        EXPECT_TRUE(SaveStatic::HasSave);
        EXPECT_EQ(SaveStatic::ActiveSaveIndex, 2);
        // Changed without an explicit save: the quit writes it.
        KSaver::GetSaveData<GlobalMainSave>().activeSaveIndex = 4;
    });
    // EF BB BF is the UTF-8 byte order mark. The index 4 comes from the second session, while
    // hasSave is still the true set by the first.
    EXPECT_EQ(Files::Read(dir.File("GlobalMain.kiv")).contents,
              "\xEF\xBB\xBF{\"activeSaveIndex\":4,\"hasSave\":true}");

    std::string inGameBefore = Files::Read(dir.File("IngameMain.kiv")).contents;
    // The length 4 is passed because a string made from the literal alone would end at its first
    // zero byte and be empty.
    ASSERT_TRUE(Files::WriteWhole(dir.File("GlobalMain.kiv"), std::string("\0\0\0\0", 4)));
    testsupport::LogRecorder log;
    Session third([] {
        EXPECT_FALSE(SaveStatic::HasSave);
        EXPECT_EQ(SaveStatic::ActiveSaveIndex, 0);
    });
    EXPECT_TRUE(Files::Exists(dir.File("GlobalMain.kiv.bad")));
    EXPECT_EQ(Files::Read(dir.File("IngameMain.kiv")).contents, inGameBefore);
    EXPECT_TRUE(log.Contains("GlobalMainSave starts from its defaults"));
    KSaver::Clear();
}
