/*
 * Covers the choice of a stage template and its requirement, then whole stage changes played out
 * in simulated time. The catalog tests need no world. The others start from StageWorld, bring up
 * the first stage, trigger a change and step until a given line appears in the log, which fixes
 * both the order of the steps and what they leave behind. One test registers boards with real
 * shapes to follow the swing frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/io/Files.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShapeRenderer.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/stage/StageCatalog.h"
#include "tests/gameplay/StageFixture.h"
#include "tests/support/LogRecorder.h"

using namespace Project;
using stagetest::StageWorld;

namespace {

// Gives the end hook something to wait for, so the test shows that the change does not finish
// while a hook still runs.
engine::Routine WaitTwoSeconds() {
    co_await engine::Wait::Seconds(2);
}

TEST(StageCatalogTest, IndicesRunThroughTheListThenCycleTheLoop) {
    StageCatalog catalog;
    catalog.stageList = {"s0", "s1", "s2", "s3", "s4"};
    catalog.stageLoopList = {"l0", "l1", "l2"};
    struct Case {
        int index;
        const char* name;
    };
    // With five listed and three looped stages, index 8 is (8 - 5) % 3 = 0 and gives l0, and index
    // 9 gives l1. A negative index has no template.
    for (Case c : {Case{0, "s0"}, Case{4, "s4"}, Case{5, "l0"}, Case{7, "l2"}, Case{8, "l0"}, Case{9, "l1"},
                   Case{-1, nullptr}}) {
        const std::string* name = catalog.GetStageTemplate(c.index);
        if (c.name) {
            ASSERT_NE(name, nullptr) << c.index;
            EXPECT_EQ(*name, c.name) << c.index;
        } else {
            EXPECT_EQ(name, nullptr) << c.index;
        }
    }
    // Without a loop the list simply ends: index 5 gives null, and Validate names 5 as the first
    // stage with no template.
    catalog.stageLoopList.clear();
    EXPECT_EQ(catalog.GetStageTemplate(5), nullptr);
    EXPECT_EQ(catalog.Validate(), "stageLoopList is empty, so stages from 5 on have no template");
    catalog.stageLoopList = {""};
    EXPECT_EQ(catalog.Validate(), "stageLoopList[0] is empty");
}

TEST(StageCatalogTest, LoopStagesGrowTheirRequirementStageByStage) {
    // From index 2 on the base is multiplied once per loop stage: 1000 * 1.5 = 1500 for index 2
    // and 1500 * 1.5 = 2250 for index 3. Listed stages and a negative index keep the base, and a
    // growth of 1 leaves it flat. Index 5000 at growth 2 would be far beyond any integer and stops
    // at kMaxRequiredExp.
    struct Case {
        int index;
        double growth;
        int64_t required;
    };
    // Two listed stages, then the loop: its first stage is one step in.
    for (Case c : {Case{0, 1.5, 1000}, Case{1, 1.5, 1000}, Case{2, 1.5, 1500}, Case{3, 1.5, 2250},
                   Case{12, 1.0, 1000}, Case{-1, 2.0, 1000}, Case{5000, 2.0, kMaxRequiredExp}})
        EXPECT_EQ(LoopRequiredExp(1000, c.index, 2, c.growth), c.required) << c.index << " at " << c.growth;
    StageCatalog catalog;
    catalog.stageList = {"s0"};
    catalog.stageLoopList = {"l0"};
    // One value on each side of the range, and NaN, for which both `x < 1` and `x > 10` are false,
    // so a check written that way would let it through.
    for (double bad : {0.5, 11.0, std::nan("")}) {
        catalog.loopExpGrowth = bad;
        EXPECT_EQ(catalog.Validate(), "loopExpGrowth must lie between 1 and 10") << bad;
    }
}

TEST(StageCatalogTest, AnAssetWithoutLoopStagesIsRefusedByName) {
    testsupport::TempDataDir dir;
    // The store is pointed at the temporary folder and emptied, so no asset loaded earlier can
    // answer for this one.
    engine::AssetStore::SetFolder(dir.Path());
    engine::AssetStore::Clear();
    ASSERT_TRUE(
        engine::Files::WriteWhole(dir.File("NoLoop.json"), "{\"stageList\":[\"a\"],\"stageLoopList\":[]}"));
    // EXPECT_THROW checks just the type. The inner handler looks at the message, which must name
    // the file and the reason, and throws the error on so that the outer check still sees it.
    EXPECT_THROW(
        {
            try {
                StageCatalog::Load("NoLoop");
            } catch (const engine::AssetError& e) {
                EXPECT_NE(std::string(e.what()).find("NoLoop.json: stageLoopList is empty"),
                          std::string::npos);
                throw;
            }
        },
        engine::AssetError);
    // Drops what came from the temporary folder and leaves that folder before the real catalog is
    // loaded.
    engine::AssetStore::Clear();
    engine::AssetStore::SetFolder({});
    // The game's own catalog passes.
    EXPECT_EQ(StageCatalog::Load().Validate(), "");
}

TEST_F(StageWorld, FirstStageShowsInPlaceOneSecondAfterTheStart) {
    manager->KAwake();
    manager->KStart();
    // Still short of the one second delay; the 0.2 seconds below carry the time past it.
    world.StepSeconds(0.9);
    EXPECT_FALSE(manager->SpawnedStage);
    world.StepSeconds(0.2);
    ASSERT_TRUE(manager->SpawnedStage);
    EXPECT_EQ(StageStatic::CurrentStage.Get(), manager->SpawnedStage.Get());
    EXPECT_EQ(StageStatic::CurrentStageIndex, 0);
    EXPECT_EQ(manager->SpawnedStage->Owner().Parent(), manager->stageSpawnRoot.Get());
    // Built items in hierarchy order; nothing hidden, raised or prompted.
    EXPECT_EQ(manager->SpawnedStage->PlinkoItemsList.size(), 3u);
    // For the first stage "level started" comes last. On a later change it is logged before the
    // stage's "started" line.
    EXPECT_EQ(log, (std::vector<std::string>{"started StageA#0", "finished StageA#0", "changed StageA#0",
                                             "level started 0"}));
    EXPECT_FALSE(manager->IsChanging());
}

TEST_F(StageWorld, ASavedCountSpawnsThatStageFromTheLoop) {
    // With one listed stage, index 3 lies in the loop, whose single entry is StageB. The stage
    // keeps its running index 3 and not its place in the loop.
    KivCore::KSaver::GetSaveData<ShooterSave>().CompletedStageCount = 3;
    StartAndSpawnFirst();
    ASSERT_TRUE(manager->SpawnedStage);
    EXPECT_EQ(manager->SpawnedStage->Owner().Name(), "StageB");
    EXPECT_EQ(manager->SpawnedStage->StageIndex, 3);
}

TEST_F(StageWorld, NextStageSinksTheOldBoardSwingsAndRaisesTheNewOne) {
    StartAndSpawnFirst();
    // A Ref tests false once the stage is destroyed, which the check further down relies on; a raw
    // pointer would dangle.
    engine::Ref<StageBase> old = manager->SpawnedStage;
    log.clear();
    int startHooks = 0, endHooks = 0;
    manager->StageChangeStartFunc.Add([&]() -> engine::Routine {
        // An empty routine is allowed from a hook and means there is nothing to wait for.
        ++startHooks;
        return {};
    });
    manager->StageChangeEndFunc.Add([&]() -> engine::Routine {
        ++endHooks;
        // Puts the hook into the log, where it must come after the new board has risen and before
        // the rate-us question.
        log.push_back("end hook");
        return WaitTwoSeconds();
    });

    ASSERT_TRUE(StageStatic::SpawnNextStage());
    // The first steps ran inside the call.
    ASSERT_TRUE(manager->SpawnedStage);
    EXPECT_NE(manager->SpawnedStage.Get(), old.Get());
    EXPECT_EQ(StageStatic::CurrentStageIndex, 1);
    EXPECT_TRUE(manager->IsChanging());
    // The experience bar already shows the requirement of the new stage, with progress back at 0,
    // while the boards are still moving.
    EXPECT_EQ(ExpStatic::Temp().MaxExpRP.Value(), 200);
    EXPECT_EQ(ExpStatic::Temp().CurrentExpRP.Value(), 0);
    // The new count is on disc before the animation ends, so quitting in the middle does not lose
    // the completed stage.
    EXPECT_NE(engine::Files::Read(dir.File("ShooterSave.kiv")).contents.find("\"CompletedStageCount\":1"),
              std::string::npos);
    EXPECT_EQ(startHooks, 1);

    // A second change while this one runs changes nothing.
    testsupport::LogRecorder warnings;
    // A refused call must leave the count at 1 as well; counting it would skip a stage on the next
    // start.
    EXPECT_FALSE(StageStatic::SpawnNextStage());
    EXPECT_TRUE(warnings.Contains("next stage asked for while a stage change runs; ignored"));
    EXPECT_EQ(KivCore::KSaver::GetSaveData<ShooterSave>().CompletedStageCount, 1);

    StepUntilLogged("changed StageB#1");
    EXPECT_EQ(endHooks, 1);
    EXPECT_FALSE(old);  // the old stage is gone
    // The new items are hidden before the old ones sink. The old board goes by disable order, so c
    // is #0, b is #1 and a is #2, and the number is the place in that sequence.
    EXPECT_EQ(log,
              (std::vector<std::string>{"level completed 0", "level started 1", "started StageB#1", "hide d",
                                        "hide e", "down c #0", "down b #1", "down a #2", "up d #0", "up e #1",
                                        "end hook", "rate us?", "finished StageB#1", "changed StageB#1"}));
    // The new board is back at the play position, upright, under its stage.
    engine::SceneObject* board = manager->SpawnedStage->PlinkoRoot();
    EXPECT_EQ(board->Parent(), &manager->SpawnedStage->Owner());
    EXPECT_NEAR(board->GetTransform().Position().z, 0, 1e-4);
    EXPECT_FALSE(manager->IsChanging());

    // From stage 1 to 2 the rate-us offer is not asked for again.
    log.clear();
    // The log was cleared, so a "rate us?" counted below could come from this second change alone.
    ASSERT_TRUE(StageStatic::SpawnNextStage());
    StepUntilLogged("changed StageB#2");
    EXPECT_EQ(std::count(log.begin(), log.end(), "rate us?"), 0);
}

TEST_F(StageWorld, TheSwingTurnsTheBoardsEdgeOnAndDrawsTheNearerOverTheFarther) {
    // Boards with a panel, drawn first by its order, and a peg over it.
    for (const char* name : {"PaintedA", "PaintedB"})
        engine::Templates::Register(name, [name](engine::World& w, engine::SceneObject* parent) {
            engine::SceneObject* root = w.CreateObject(name, parent);
            auto* stage = root->AddComponent<StageBase>();
            stage->requiredExp = 100;
            stage->plinkoRoot = w.CreateObject("Plinko", root);
            stage->envRoot = w.CreateObject("Env", root);
            // Both shapes are the same size and differ in order. Sorted by order alone, both
            // panels would lie below both pegs, and the farther board's peg would cover the nearer
            // board's panel.
            for (int order : {-10, 0}) {
                auto* shape = w.CreateObject(order < 0 ? "Panel" : "Peg", stage->plinkoRoot.Get())
                                  ->AddComponent<engine::ShapeRenderer>();
                shape->SetBox({4, 6});
                shape->order = order;
            }
            return root;
        });
    // The lists are replaced before the manager starts, so the painted boards are used from stage
    // 0 on.
    manager->stageList = {"PaintedA"};
    manager->stageLoopList = {"PaintedB"};
    manager->loopExpGrowth = 2;
    StartAndSpawnFirst();
    EXPECT_FALSE(StageStatic::IsStageChanging);
    engine::Ref<StageBase> old = manager->SpawnedStage;
    ASSERT_TRUE(StageStatic::SpawnNextStage());
    EXPECT_TRUE(StageStatic::IsStageChanging);
    EXPECT_EQ(manager->SpawnedStage->RequiredExp(), 200);  // the loop's first stage, grown once
    EXPECT_EQ(manager->RequiredExpOf(2), 0) << "no way to read a template's requirement here";
    // Returns a Ref because the old board is destroyed during the loop below, which has to notice
    // it.
    auto shape = [](StageBase& stage, const char* name) {
        return engine::Ref<engine::ShapeRenderer>(
            stage.PlinkoRoot()->FindChild(name)->GetComponent<engine::ShapeRenderer>());
    };
    engine::Ref<engine::ShapeRenderer> oldPanel = shape(*old, "Panel"), oldPeg = shape(*old, "Peg");
    engine::Ref<engine::ShapeRenderer> newPanel = shape(*manager->SpawnedStage, "Panel");
    engine::Ref<engine::ShapeRenderer> newPeg = shape(*manager->SpawnedStage, "Peg");
    // Extent of the drawn outline along x: 4 when the board faces the front, close to 0 when it is
    // seen edge-on.
    auto width = [](engine::ShapeRenderer& r) {
        std::vector<engine::Vec2> outline;
        r.WorldOutline(outline, 100);
        float least = outline[0].x, most = outline[0].x;
        for (engine::Vec2 p : outline) least = std::min(least, p.x), most = std::max(most, p.x);
        return most - least;
    };
    // Starts at the full width, so it can only fall as the boards turn.
    float narrowest = 4;
    int frontChecks = 0;
    while (oldPanel && newPanel && manager->IsChanging()) {
        world.Step(1.0 / 60);
        // The step may have destroyed a board, so both are checked again before they are used.
        if (!oldPanel || !newPanel) break;
        narrowest = std::min({narrowest, width(*oldPanel), width(*newPanel)});
        float oldZ = oldPanel->GetTransform().Position().z, newZ = newPanel->GetTransform().Position().z;
        // While the boards pass each other their depths are nearly equal and neither is clearly in
        // front, so such frames are not judged.
        if (std::fabs(oldZ - newZ) < 0.5f) continue;
        std::vector<engine::Renderer*> order = world.Get<engine::RenderSystem>().CollectSorted();
        // Position in the drawing order; a larger number is drawn later and so lies on top.
        auto at = [&](engine::Renderer* r) {
            return std::find(order.begin(), order.end(), r) - order.begin();
        };
        // The smaller z is nearer. Its panel, the lowest part, must still be drawn after the peg
        // of the farther board, the highest part.
        bool oldNearer = oldZ < newZ;
        // All of the nearer board over all of the farther one.
        EXPECT_GT(at(oldNearer ? oldPanel.Get() : newPanel.Get()),
                  at(oldNearer ? newPeg.Get() : oldPeg.Get()))
            << "old z " << oldZ << ", new z " << newZ;
        ++frontChecks;
    }
    // Makes sure the loop really compared frames; with no checks made it would pass without
    // proving anything.
    EXPECT_GT(frontChecks, 20);
    // A fifth of the full width. Frames do not land exactly on the edge-on moment, so 0 cannot be
    // expected.
    EXPECT_LT(narrowest, 0.8f) << "edge-on halfway through the turn";
    StepUntilLogged("changed PaintedB#1");
    EXPECT_FALSE(StageStatic::IsStageChanging);
    ASSERT_TRUE(newPanel);
    // Any layer change made for the swing must be undone once the board is in play.
    EXPECT_EQ(newPanel->sortingLayer, 0);
    EXPECT_NEAR(width(*newPanel), 4, 1e-3f);
}

TEST_F(StageWorld, AnOpenedRateUsPromptHoldsTheChangeOneSecond) {
    port->rateUsAnswer = true;
    StartAndSpawnFirst();
    ASSERT_TRUE(StageStatic::SpawnNextStage());
    StepUntilLogged("rate us?");
    // The time is taken at the question, so the span covers just the wait that follows it.
    double asked = world.GetTime().Now();
    StepUntilLogged("finished StageB#1");
    EXPECT_GE(world.GetTime().Now() - asked, 1.0);
    // The upper bound leaves room for a few frames of 1/60 second but not for a second wait.
    EXPECT_LT(world.GetTime().Now() - asked, 1.1);
}

TEST_F(StageWorld, AnIndexWithoutTemplateIsLoggedAndChangesNothing) {
    // The list has one entry, so without a loop stage 1 has no template while stage 0 still comes
    // up.
    manager->stageLoopList.clear();
    StartAndSpawnFirst();
    engine::Ref<StageBase> first = manager->SpawnedStage;
    testsupport::LogRecorder errors;
    manager->SpawnStage(1);
    EXPECT_TRUE(errors.Contains("no stage template for stage 1"));
    // The failed call must leave the running stage in place and must not leave the manager in the
    // changing state, which would block later changes.
    EXPECT_EQ(manager->SpawnedStage.Get(), first.Get());
    EXPECT_FALSE(manager->IsChanging());
}

TEST_F(StageWorld, BuildersAskedForOnEveryChangeStart) {
    // Both a component and a buildable, as the manager's spawner field is given one object that
    // serves as both.
    struct Part : engine::Component, IStageBuildable {
        int builds = 0;
        void Build() override { ++builds; }
    };
    auto* spawner = world.CreateObject("Spawner")->AddComponent<Part>();
    manager->spawner = spawner;
    int tutorialChecks = 0;
    // The game's wiring, put back: it is content, set once per process.
    auto wired = StageServices::CheckTutorial;
    StageServices::CheckTutorial = [&] { ++tutorialChecks; };
    StartAndSpawnFirst();
    bool spawned = StageStatic::SpawnNextStage();
    // Restored before the first ASSERT, which can leave the test early: the replacement refers to
    // a local counter and must not outlive it.
    StageServices::CheckTutorial = wired;
    ASSERT_TRUE(spawned);
    // One build for the first stage and one for the change to the next; the tutorial check follows
    // the same count.
    EXPECT_EQ(spawner->builds, 2);
    EXPECT_EQ(tutorialChecks, 2);
}

}  // namespace
