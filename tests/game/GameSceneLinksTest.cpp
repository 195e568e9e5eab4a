/*
 * Checks how the managers of the game scene are joined to the parts they work with. Most tests
 * build a few bare objects in an empty world, run the linking and look at the references and at
 * the text of the error. The last one runs the program's own preparation on an edited copy of the
 * assets, in a child process that reports back through its exit code.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/scene/World.h"
#include "game/content/GameSceneLinks.h"
#include "gameplay/exp/ExpManager.h"
#include "gameplay/exp/ExpPanel.h"
#include "gameplay/shooters/ShooterSpawner.h"
#include "gameplay/stage/StageManager.h"
#include "gameplay/upgrades/ShooterPanel.h"
#include "tests/game/EditedAssets.h"
#include "tests/game/GameProcess.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"

namespace {

// True when each word occurs somewhere in the message, in any order; the match is case-sensitive.
bool Names(const std::string& message, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (message.find(word) == std::string::npos) return false;
    return true;
}

// Turns the linking's exception into text, so that an empty string means every link was made. Only
// ManagerLinkError is caught; another exception fails the test that called this.
std::string LinkError(engine::World& world) {
    try {
        game::LinkGameSceneManagers(world);
    } catch (const game::ManagerLinkError& e) {
        return e.what();
    }
    return "";
}

class GameSceneLinksTest : public ::testing::Test {
protected:
    void SetUp() override { gametest::ResetGameProcess(); }
    void TearDown() override { gametest::ResetGameProcess(); }
    engine::World world;
};

// The parts may be made before or after their managers: the links do not
// depend on the catalog's order.
TEST_F(GameSceneLinksTest, EveryPartReachesItsManagerWhateverTheOrder) {
    // The panel is made before the stage manager and the spawner after it, so both orders are
    // covered in one scene.
    auto* panel = world.CreateObject("Upgrade Panel")->AddComponent<Project::ShooterPanel>();
    auto* stages = world.CreateObject("StageManager")->AddComponent<Project::StageManager>();
    auto* exp = world.CreateObject("ExpManager")->AddComponent<Project::ExpManager>();
    auto* spawner = world.CreateObject("Shooter Grid")->AddComponent<Project::ShooterSpawner>();
    auto* bar = world.CreateObject("ExpBar")->AddComponent<Project::ExpPanel>();
    EXPECT_EQ(LinkError(world), "");
    EXPECT_EQ(stages->spawner.Get(), spawner);
    EXPECT_EQ(stages->panel.Get(), panel);
    EXPECT_EQ(exp->expPanel.Get(), bar);
}

TEST_F(GameSceneLinksTest, AMissingPartNamesTheManagerAndItsPartnerAndTheRestIsLinked) {
    auto* stages = world.CreateObject("StageManager")->AddComponent<Project::StageManager>();
    auto* panel = world.CreateObject("Upgrade Panel")->AddComponent<Project::ShooterPanel>();
    const std::string error = LinkError(world);
    EXPECT_TRUE(Names(error, {"Game Scene", "StageManager", "shooter grid", "ShooterManager", "missing"}))
        << error;
    // The panel exists, so the error must not name it, and its link must be in place although the
    // call threw: one missing part does not keep the others from being linked.
    EXPECT_FALSE(Names(error, {"upgrade panel"})) << error;
    EXPECT_EQ(stages->panel.Get(), panel);
}

TEST_F(GameSceneLinksTest, AbsentManagersNeedNoParts) {
    world.CreateObject("Shooter Grid")->AddComponent<Project::ShooterSpawner>();
    EXPECT_EQ(LinkError(world), "");
}

// The program's own start: a catalog holding the stage manager without the
// shooter manager stops it, naming both. A fresh process of its own, since the
// content registers once per process.
TEST(GameSceneLinksStartTest, ACatalogWithoutTheStageManagersPartnerStopsTheStartNamingBoth) {
    // In this style the child process runs the test binary afresh up to this statement, so it does
    // not inherit content that earlier tests registered.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            testsupport::LogRecorder log;
            testsupport::TempDataDir assets;
            // A blank slot where the shooter manager was.
            const std::string error =
                gametest::PrepareOnEditedCopy(assets.Path(), "GameManagersCatalog.json", [](auto& json) {
                    // The reference writes the blank into the parsed tree that PrepareOnEditedCopy
                    // saves back; the slot itself stays, so the list keeps its length.
                    for (auto& name : json["managerList"])
                        if (name == "ShooterManager") name = "";
                });
            const bool started = error.empty();
            const bool named = Names(error, {"GameManagersCatalog.json", "StageManager", "ShooterManager"});
            if (started || !named) std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(!started && named ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
