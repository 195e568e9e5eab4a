/*
 * Plays the game from the first purchase to a restart, through managers, buttons and injected
 * pointer input. Session builds one complete run in its constructor and offers helpers to drag,
 * buy and read state. The fixture registers the stage and ball templates once and owns the data
 * directory, which lives through both sessions of the test. The test takes a snapshot of the first
 * run, quits it, and builds a second Session that must show the same progress.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSlider.h"
#include "gameplay/drag/DragManager.h"
#include "gameplay/exp/ExpManager.h"
#include "gameplay/exp/ExpPanel.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/plinko/BoardLayout.h"
#include "gameplay/shooters/ShooterManager.h"
#include "gameplay/stage/StageManager.h"
#include "gameplay/stage/StageServices.h"
#include "gameplay/upgrades/ShooterPanel.h"
#include "gameplay/upgrades/ShooterUpgradeButton_AddShooter.h"
#include "gameplay/upgrades/ShooterUpgradeCatalog.h"
#include "gameplay/upgrades/UpgradePanelPieces.h"
#include "services/stock/StockManager.h"
#include "tests/gameplay/ShooterFixture.h"

using namespace Project;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr const char* kStage = "RoadStage";

// One run of the game, as a process would hold it: the scene with its
// managers, the grid, the upgrade panel, a real board and the real catalogs.
struct Session {
    engine::World world;
    engine::Camera* camera = nullptr;
    ShooterSpawner* spawner = nullptr;
    ShooterPanel* panel = nullptr;
    StageManager* stages = nullptr;

    // Static state outlives a World, so it is cleared first; whatever progress the second session
    // shows has survived these resets. The grid and panel come before the managers, which are
    // handed pointers to them.
    Session() {
        shootertest::ResetShooterState();
        StageServices::ResetForTests();
        ExpStatic::ResetForTests();
        StageManager::Instance.Reset();
        ShooterPieces::SetUpLayers(world);
        BoardPieces::SetUpLayers(world);

        engine::SceneObject* cam = world.CreateObject("Camera");
        cam->GetTransform().SetPosition({0, 1.2f, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 7.4f;
        spawner = ShooterPieces::MakeGrid(world, nullptr);
        panel = UpgradePanelPieces::MakeUpgradePanel(world, nullptr, ShooterUpgradeCatalog::Load());
        engine::SceneObject* bar = world.CreateObject("ExpBar");
        auto* expPanel = bar->AddComponent<ExpPanel>();
        expPanel->expText = world.CreateObject("ExpText", bar)->AddComponent<engine::UiLabel>();
        expPanel->stageText = world.CreateObject("StageText", bar)->AddComponent<engine::UiLabel>();
        expPanel->expSlider = world.CreateObject("Slider", bar)->AddComponent<engine::UiSlider>();

        engine::SceneObject* m = world.CreateObject("Managers");
        // This list fixes the sequence of both passes below: every KAwake runs before any KStart,
        // each pass in list order. References such as ballCatalog, spawner and panel are set
        // before the first KAwake, so a new manager has to be filled in and pushed before the
        // loops.
        std::vector<KivCore::KManagerBase*> order;
        order.push_back(m->AddComponent<KivCore::UpdateManager>());
        order.push_back(m->AddComponent<KivExtras::StockManager>());
        auto* balls = m->AddComponent<BallManager>();
        balls->ballCatalog = &BallCatalog::Load();
        balls->ballRoot = world.CreateObject("Balls", m);
        order.push_back(balls);
        stages = m->AddComponent<StageManager>();
        stages->stageList = {kStage};
        stages->stageLoopList = {kStage};
        stages->stageSpawnRoot = world.CreateObject("Stages", m);
        stages->midRoot = world.CreateObject("Mid", m);
        stages->rotateRoot = world.CreateObject("Pivot", m);
        // The pivot at z 4 lies halfway between the unmoved mid root and the side root at z 8, so
        // half a turn about it carries the side position onto the middle.
        stages->rotateRoot->GetTransform().SetPosition({0, 0, 4});
        stages->sideRoot = world.CreateObject("Side", m);
        stages->sideRoot->GetTransform().SetPosition({0, 0, 8});
        stages->spawner = spawner;
        stages->panel = panel;
        order.push_back(stages);
        auto* exp = m->AddComponent<ExpManager>();
        exp->expPanel = expPanel;
        order.push_back(exp);
        auto* shooters = m->AddComponent<ShooterManager>();
        shooters->shooterCatalog = &ShooterCatalog::Load();
        order.push_back(shooters);
        auto* drag = m->AddComponent<DragManager>();
        drag->dragLayer = engine::LayerBit(ShooterPieces::kShooterLayer);
        order.push_back(drag);
        for (auto* manager : order) manager->KAwake();
        for (auto* manager : order) manager->KStart();
        world.StepSeconds(1.2);  // the first stage comes a second after the start
    }
    // The body runs before the members are destroyed, so the shared shooter state is reset while
    // the world still exists.
    ~Session() { shootertest::ResetShooterState(); }

    Vec2 Screen(Vec3 at) const { return camera->WorldToScreen(at).XY(); }
    // A player's drag from one slot onto another, released with the pointer on it.
    void Drag(ShooterSlot* from, ShooterSlot* to) {
        // Down, move and up each get a frame of their own, so the drag passes through three
        // separate input states and does not collapse into the last one. Both points go through
        // the camera, so a slot is hit where it is drawn.
        world.StepSeconds(0.05);
        auto& input = world.Get<engine::Input>();
        input.InjectPointerDown(Screen(from->GetTransform().Position()));
        world.Step(1.0 / 60);
        Vec2 target = Screen(to->GetTransform().Position());
        input.InjectPointerMove(target);
        world.Step(1.0 / 60);
        input.InjectPointerUp(target);
        world.Step(1.0 / 60);
    }
    // The test relies on this order: 0 adds a shooter, 1 raises attack speed, 2 raises the
    // collector level.
    ShooterUpgradeButton* Button(int i) const {
        return panel->shooterButtonList[static_cast<size_t>(i)].Get();
    }
    // Plays on until the button can be bought with coins, then buys it.
    bool BuyWhenAffordable(int i, double maxSeconds = 600) {
        // Polls every half second of game time, up to 1200 times by default. The check after the
        // loop is needed because both an affordable button and a timeout end it.
        for (double t = 0; t < maxSeconds && !Button(i)->CanPurchase(); t += 0.5) world.StepSeconds(0.5);
        if (!Button(i)->CanPurchase()) return false;
        // Success means that the count went up by exactly one, so a click that does nothing, or
        // buys twice, returns false.
        int before = Button(i)->GetPurchasedCount();
        // The face shown is the one the player taps; either buys with coins when they suffice.
        ShooterUpgradeButton* b = Button(i);
        (b->purchaseButton->Owner().ActiveSelf() ? b->purchaseButton : b->rwButton)->Click();
        return Button(i)->GetPurchasedCount() == before + 1;
    }
    static int Coins() { return KivExtras::StockStatic::GetStockRounded(KivExtras::StockTypes::Coin); }
    static int Stage() { return KivCore::KSaver::GetSaveData<ShooterSave>().CompletedStageCount; }
    // Maps slot ID to shooter level for the filled slots only. The result does not depend on slot
    // order and holds no pointers, so it can be compared after its session is gone.
    static std::map<std::string, int> Layout() {
        std::map<std::string, int> layout;
        for (auto& slot : ShooterStatic::AllSlotList)
            if (slot->PlacedShooter) layout[slot->ID] = slot->PlacedShooter->Level;
        return layout;
    }
};

class ShooterRoadTest : public ::testing::Test {
protected:
    // The stage list refers to its stage by name only, so the templates have to be registered
    // before any Session is built.
    static void SetUpTestSuite() {
        engine::Templates::Register(kStage, [](engine::World& w, engine::SceneObject* parent) {
            engine::SceneObject* root = w.CreateObject(kStage, parent);
            auto* stage = root->AddComponent<StageBase>();
            stage->requiredExp = 60;
            stage->envRoot = w.CreateObject("Env", root);
            engine::SceneObject* board = w.CreateObject("Board", root);
            BoardParts parts = BuildBoard(w, board, BoardLayout{});
            stage->plinkoRoot = board;
            stage->ballCollectorController = parts.collectorController;
            return root;
        });
        ShooterPieces::RegisterTemplates();
        // look is captured by value, because the template runs after this loop has ended.
        for (int look = 0; look < BoardPieces::kBallLooks; ++look)
            engine::Templates::Register(BoardPieces::BallTemplateName(look),
                                        [look](engine::World& w, engine::SceneObject* parent) {
                                            return BoardPieces::MakeBall(w, parent, look);
                                        });
    }
    // Belongs to the fixture and not to Session, so the second run finds the data that the first
    // one saved.
    testsupport::TempDataDir dataDir;
};

TEST_F(ShooterRoadTest, BuyPlaceFireClearMergeUpgradeThenRestartWhereItStopped) {
    // Kept outside the inner scope, which destroys the first Session before the second is built.
    std::map<std::string, int> layout;
    int coins = 0, stage = 0;
    {
        Session s;
        ASSERT_TRUE(s.spawner->IsBuilt());
        ASSERT_EQ(ShooterStatic::AllSlotList.size(), 12u);
        EXPECT_EQ(Session::Stage(), 0);
        ShooterSlot* inv0 = ShooterStatic::InventoryShooterSlotList[0].Get();
        ShooterSlot* active0 = ShooterStatic::ActiveShooterSlotList[0].Get();
        ShooterSlot* active1 = ShooterStatic::ActiveShooterSlotList[1].Get();

        // The first shooter is free; it arrives in the inventory and is moved to fire.
        EXPECT_EQ(s.Button(0)->priceText->Text(), "<sprite name=coin> FREE");
        ASSERT_TRUE(s.BuyWhenAffordable(0));
        ASSERT_TRUE(inv0->PlacedShooter);
        EXPECT_FALSE(inv0->PlacedShooter->CanShoot);
        s.Drag(inv0, active0);
        ASSERT_TRUE(active0->PlacedShooter);
        EXPECT_TRUE(active0->PlacedShooter->CanShoot);

        // Its balls pay until a second shooter is affordable, which joins it.
        ASSERT_TRUE(s.BuyWhenAffordable(0));
        s.Drag(inv0, active1);
        ASSERT_TRUE(active1->PlacedShooter);

        // Both fire until the bar is full and the next stage begins.
        for (int i = 0; i < 600 && Session::Stage() == 0; ++i) s.world.StepSeconds(0.5);
        // The wait above ends after 300 seconds at the latest, so this tells a full bar from a
        // timeout.
        ASSERT_EQ(Session::Stage(), 1);
        s.world.StepSeconds(6);  // the change swings the new board in
        EXPECT_EQ(StageStatic::CurrentStageIndex, 1);
        EXPECT_TRUE(active0->PlacedShooter && active1->PlacedShooter);  // the grid stays across stages

        // Two equal shooters merge on the target slot.
        s.Drag(active1, active0);
        ASSERT_TRUE(active0->PlacedShooter);
        EXPECT_EQ(active0->PlacedShooter->Level, 1);
        EXPECT_TRUE(active1->IsEmpty());

        // Each upgrade once.
        ASSERT_TRUE(s.BuyWhenAffordable(1));
        EXPECT_GT(ShooterStatic::GetBonus(BonusTypes::AttackSpeed), 0);
        ASSERT_TRUE(s.BuyWhenAffordable(2));
        EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::CollectorLevel), 1);
        ASSERT_TRUE(s.BuyWhenAffordable(0));
        s.world.StepSeconds(2);

        // No step runs between these reads and Quit, so no payout can land in between. The stage
        // is read and not taken as 1, because the waits for coins above may fill the bar again.
        layout = Session::Layout();
        coins = Session::Coins();
        stage = Session::Stage();
        // Three shooters were bought and the merge turned two into one, which leaves the merged
        // one in its firing slot and the last one in the inventory.
        EXPECT_EQ(layout.size(), 2u);
        s.world.Quit();
    }
    // The constructor plays 1.2 seconds, so the equal coins below also require that no ball pays
    // in that time.
    Session s;
    EXPECT_EQ(Session::Stage(), stage);
    EXPECT_EQ(StageStatic::CurrentStageIndex, stage);
    EXPECT_EQ(Session::Layout(), layout);
    EXPECT_EQ(Session::Coins(), coins);
    // Each purchase is worth 10, so the single one made before the restart gives 10.
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::AttackSpeed), s.Button(1)->GetPurchasedCount() * 10);
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::CollectorLevel), 1);
    EXPECT_EQ(s.Button(0)->GetPurchasedCount(), 3);
}

}  // namespace
