/*
 * Builds a small world in which tests can drive the shooter grid: templates, a ball and a shooter
 * catalog, the managers and, on request, a spawner with its slots. SetUp clears the process-wide
 * state and then wires the world; a test calls MakeGrid, and the slot helpers read the static
 * lists that this grid fills. The statics point at catalogs owned by the fixture, so TearDown
 * clears them while those members still exist. Notices built during a test collect in one
 * process-wide list, which SetUp empties.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/camera/CameraStatic.h"
#include "core/events/RBuss.h"
#include "core/managers/SingletonExtension.h"
#include "core/ports/PublisherPort.h"
#include "core/save/KSaver.h"
#include "core/stats/KStatField.h"
#include "core/update/UpdateManager.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"
#include "gameplay/damage/DamageNumber.h"
#include "gameplay/damage/DamageNumberManager.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/plinko/BallCatalog.h"
#include "gameplay/plinko/BallCollectorController.h"
#include "gameplay/plinko/BallManager.h"
#include "gameplay/plinko/BallStatic.h"
#include "gameplay/plinko/BoardPieces.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/shooters/ShooterCatalog.h"
#include "gameplay/shooters/ShooterPieces.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/shooters/ShooterSlot.h"
#include "gameplay/shooters/ShooterSpawner.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "gameplay/stage/StageBase.h"
#include "gameplay/stage/StageStatic.h"
#include "services/stock/StockStatic.h"
#include "tests/support/PubEventText.h"
#include "tests/support/TempDataDir.h"

namespace shootertest {

// Grants or refuses every rewarded ad and remembers the placements.
struct FakeAds : KivCore::IPublisherPort {
    // The answer given to each request. It starts as a refusal, so a test that wants the reward
    // must set it first.
    bool grant = false;
    std::vector<std::string> placements;
    std::vector<std::string> pubEvents;  // key and parameters, as PubEventText writes them
    // Answers inside the call, so a test can check the outcome on the next line without stepping
    // the world. The placement is noted first and is already in the list when the callback runs.
    void ShowRewarded(const std::string& placement, std::function<void(bool)> callback) override {
        placements.push_back(placement);
        callback(grant);
    }
    void PubEvent(const std::string& key, const KivCore::PubParams& params) override {
        pubEvents.push_back(testsupport::PubEventText(key, params));
    }
};

// All of this lives in statics, which outlast a single test in the same process. SetUp calls it
// against leftovers of tests with other fixtures, TearDown so that nothing keeps pointing into a
// world that is about to go.
inline void ResetShooterState() {
    KivCore::RBuss::ClearSubs();
    KivCore::SingletonExtension::RemoveAll();
    KivCore::KSaver::Clear();
    KivCore::UpdateManager::ResetProcessStateForTests();
    KivCore::CameraStatic::ResetProcessStateForTests();
    // Takes out a port that a test installed, such as FakeAds, so the next test does not reach it.
    KivCore::PublisherPort::Install(nullptr);
    Project::BallStatic::ResetForTests();
    Project::BallCollectorController::ResetForTests();
    Project::DamageNumberManager::ResetForTests();
    Project::ShooterStatic::ResetForTests();
    Project::StageStatic::ResetForTests();
    Project::ShooterSpawner::InventorySlotList.clear();
    Project::ShooterSpawner::ActiveSlotList.clear();
    KivExtras::StockStatic::ResetProcessStateForTests();
}

// The floating texts shown at the pointer ("Can't purchase", "Shooters
// Upgraded"), kept so tests can read them.
inline std::vector<engine::Ref<Project::DamageNumber>>& Notices() {
    // A static local of an inline function is one object for the whole program, so all test files
    // that include this header share the list. The entries are Refs, which test false once their
    // notice is destroyed; check before reading one.
    static std::vector<engine::Ref<Project::DamageNumber>> notices;
    return notices;
}

// Stat values for one made-up shooter. The defaults describe a plain single-barrel shooter, so a
// test sets just the fields it is about.
struct Stats {
    float attackSpeed = 1;
    float ballLevel = 0;
    float empowerCount = 10;
    float empowerLevel = 1;
    int barrels = 1;
};

// Turns a level and its stats into a catalog entry. The level shapes the id and the look but not
// the stats; a caller that wants stronger balls at higher levels sets ballLevel itself, as SetUp
// does.
inline Project::ShooterData MakeData(int level, const Stats& stats) {
    using KivCore::KStatEnum;
    Project::ShooterData data;
    data.id = "shooter_" + std::to_string(level);
    // Looks repeat every ten levels: level 3 and level 13 both ask for look 3, while their ids
    // stay distinct.
    data.shooterTemplate = Project::ShooterPieces::ShooterTemplateName(level % 10, stats.barrels);
    auto add = [&](KStatEnum e, float v) {
        KivCore::KStatField f;
        f.statEnum = e;
        f.value = v;
        data.statsList.push_back(f);
    };
    add(KStatEnum::AttackSpeed, stats.attackSpeed);
    add(KStatEnum::BallLevel, stats.ballLevel);
    add(KStatEnum::EmpowerCount, stats.empowerCount);
    add(KStatEnum::EmpowerLevel, stats.empowerLevel);
    return data;
}

// A world with the update loop, the ball manager, notices, the real turret
// and ball looks and a shooter catalog of `levels` levels (level n fires balls
// of level n).
class ShooterFixture : public ::testing::Test {
protected:
    // The catalog holds levels 0 to 7.
    static constexpr int kLevels = 8;
    static constexpr const char* kNotice = "TestNotice";

    // The reset must come first, since it would wipe the catalogs and managers set further down.
    // Templates follow before anything is spawned by name.
    void SetUp() override {
        ResetShooterState();
        Notices().clear();
        Project::ShooterPieces::RegisterTemplates();
        Project::ShooterPieces::SetUpLayers(world);
        Project::BoardPieces::SetUpLayers(world);
        // One template per look. The lambda copies `look` because it runs long after the loop
        // variable is gone.
        for (int look = 0; look < Project::BoardPieces::kBallLooks; ++look)
            engine::Templates::Register(Project::BoardPieces::BallTemplateName(look),
                                        [look](engine::World& w, engine::SceneObject* parent) {
                                            return Project::BoardPieces::MakeBall(w, parent, look);
                                        });
        // The template itself notes each notice it builds, which lets LastNotice find the text
        // without searching the world.
        engine::Templates::Register(kNotice, [](engine::World& w, engine::SceneObject* parent) {
            engine::SceneObject* o =
                Project::BoardPieces::MakeNoticeNumber(w, parent, engine::Color::White());
            Notices().emplace_back(o->GetComponent<Project::DamageNumber>());
            return o;
        });
        // The same entry goes into the list and the loop list, so all ball data in this catalog
        // names look 0.
        Project::BallData ball;
        ball.id = "ball";
        ball.ballTemplate = Project::BoardPieces::BallTemplateName(0);
        balls.ballDataList.push_back(ball);
        balls.ballDataLoopList.push_back(ball);
        for (int level = 0; level < kLevels; ++level) {
            Stats stats;
            // Ball level equals shooter level, so BallLevels() tells which shooter fired.
            stats.ballLevel = static_cast<float>(level);
            catalog.shooterList.push_back(MakeData(level, stats));
        }

        managers = world.CreateObject("Managers");
        managers->AddComponent<KivCore::UpdateManager>();
        ballManager = managers->AddComponent<Project::BallManager>();
        // The catalog and the root are set before KAwake, which is called by hand here.
        ballManager->ballCatalog = &balls;
        ballManager->ballRoot = world.CreateObject("Balls", managers);
        ballManager->KAwake();
        numberManager = managers->AddComponent<Project::DamageNumberManager>();
        // Both kinds of number use the same template, so refusals and successes alike end up in
        // Notices().
        numberManager->numberTemplateDict.Add(Project::DamageNumberManager::NumberTypes::Warning, kNotice);
        numberManager->numberTemplateDict.Add(Project::DamageNumberManager::NumberTypes::CriticalSuccess,
                                              kNotice);
        numberManager->KAwake();
        Project::BallStatic::SetBallCatalog(&balls);
        Project::ShooterStatic::SetShooterCatalog(&catalog);
    }
    // Runs before the members are destroyed, so the statics let go of the catalogs and the world
    // while both are still alive.
    void TearDown() override { ResetShooterState(); }

    // A spawner with the given rows: inventory slots first; `locked` names the
    // inventory slots locked by default.
    Project::ShooterSpawner* MakeGrid(int inventory, int active, std::vector<int> locked = {},
                                      int price = 100) {
        gridRoot = world.CreateObject("Grid");
        world.BeginConstruction();
        engine::SceneObject* spawnerObject = world.CreateObject("Spawner", gridRoot);
        auto* spawner = spawnerObject->AddComponent<Project::ShooterSpawner>();
        for (int i = 0; i < inventory; ++i) {
            // `locked` holds positions in the inventory row. A number outside the row matches no
            // slot and has no effect.
            bool isLocked = std::find(locked.begin(), locked.end(), i) != locked.end();
            engine::SceneObject* s =
                Project::ShooterPieces::MakeSlot(world, gridRoot, false, isLocked, price, false);
            // Slots stand 1.1 apart from x = -2, so slot 2 is at 0.2. The inventory row lies at y
            // = -3 and the active row at y = 3, which keeps all positions distinct.
            s->GetTransform().SetPosition({-2.0f + 1.1f * static_cast<float>(i), -3.0f, 0});
            spawner->inventorySlotList.emplace_back(s->GetComponent<Project::ShooterSlot>());
        }
        for (int i = 0; i < active; ++i) {
            // Active slots are authored unlocked; just the inventory row takes lock flags.
            engine::SceneObject* s =
                Project::ShooterPieces::MakeSlot(world, gridRoot, true, false, price, false);
            s->GetTransform().SetPosition({-2.0f + 1.1f * static_cast<float>(i), 3.0f, 0});
            spawner->activeSlotList.emplace_back(s->GetComponent<Project::ShooterSlot>());
        }
        world.EndConstruction();
        // Build comes last, when both rows are complete.
        spawner->Build();
        return spawner;
    }

    // Reads the static list without a range check, so call it after MakeGrid and with an index
    // inside the row.
    Project::ShooterSlot* Inventory(int i) {
        return Project::ShooterStatic::InventoryShooterSlotList[i].Get();
    }
    Project::ShooterSlot* Active(int i) { return Project::ShooterStatic::ActiveShooterSlotList[i].Get(); }

    // A new shooter of `level` placed on the slot, as the grid does.
    Project::ShooterBase* PlaceNew(Project::ShooterSlot* slot, int level) {
        // Goes around SpawnShooter and its search for an empty slot, so the test decides where the
        // shooter stands.
        Project::ShooterBase* shooter = Project::ShooterStatic::CreateShooter(level);
        shooter->Owner().SetActive(true);
        slot->Place(shooter);
        return shooter;
    }

    static int BallCount() { return static_cast<int>(Project::BallStatic::ActiveBallList.size()); }
    static std::vector<int> BallLevels() {
        std::vector<int> levels;
        for (auto* ball : Project::BallStatic::ActiveBallList) levels.push_back(ball->GetLevel());
        return levels;
    }
    static Project::ShooterSave& Save() { return KivCore::KSaver::GetSaveData<Project::ShooterSave>(); }
    // The record as stored on disc, read afresh.
    static Project::ShooterSave& Reread() {
        // Dropping the loaded records forces the next lookup to read the file. Changes that were
        // not saved are lost, and references taken from an earlier Save() must not be used any
        // more.
        KivCore::KSaver::Clear();
        return Save();
    }
    static std::string LastNotice() {
        // Walks from the newest notice back and skips those already destroyed. With none left the
        // result is an empty string.
        for (auto it = Notices().rbegin(); it != Notices().rend(); ++it)
            if (*it) return (*it)->leftText;
        return {};
    }
    static void SetCoins(float coins) {
        // Stock can be changed by an amount, so the difference is added: going from 299.4 to 450
        // adds 150.6, and a lower target adds a negative amount.
        KivExtras::StockStatic::IncreaseStock(
            KivExtras::StockTypes::Coin,
            coins - KivExtras::StockStatic::GetStock(KivExtras::StockTypes::Coin));
    }
    static int Coins() { return KivExtras::StockStatic::GetStockRounded(KivExtras::StockTypes::Coin); }

    // Declared first and so destroyed last: the folder outlasts the world and anything that still
    // writes to it while the world is torn down.
    testsupport::TempDataDir dataDir;
    engine::World world;
    Project::BallCatalog balls;
    Project::ShooterCatalog catalog;
    // The world owns these objects and components; the raw pointers are for access only and are
    // not to be deleted.
    engine::SceneObject* managers = nullptr;
    engine::SceneObject* gridRoot = nullptr;
    Project::BallManager* ballManager = nullptr;
    Project::DamageNumberManager* numberManager = nullptr;
};

}  // namespace shootertest
