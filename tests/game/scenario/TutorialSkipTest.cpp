#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/UiCanvas.h"
#include "gameplay/exp/ExpREvents.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/plinko/BallCatalog.h"
#include "gameplay/plinko/BallStatic.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/shooters/ShooterPieces.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "gameplay/upgrades/ShooterUpgradeButton_AddShooter.h"
#include "services/stock/StockStatic.h"
#include "services/tutorial/KTutorialManager.h"
#include "services/tutorial/KTutorialREvents.h"
#include "services/tutorial/KTutorialSave.h"
#include "services/tutorial/TutorialDialog.h"
#include "services/tutorial/TutorialHandUIMover.h"
#include "services/tutorial/TutorialHandUITapper.h"
#include "tests/game/GameProcess.h"
#include "tests/support/TempDataDir.h"

using namespace Project;
using engine::Vec2;
using engine::Vec3;
using KivCore::RBuss;
using KivExtras::KTutorialManager;
using KivExtras::StockStatic;
using KivExtras::StockTypes;

namespace {

// Where in the chain the player taps the skip button.
enum class SkipAt { Init, FirstPurchase, PlaceToActive, BuyAgainWaitingForCoins, BuyAgain, Merge };

struct SkipCase {
    SkipAt at;
    const char* name;
};
void PrintTo(const SkipCase& c, std::ostream* os) {
    *os << c.name;
}

// The real game scene, played through its pointer: the chain is taken to the
// step in question, skipped with the on-screen button, and then the player
// buys, places, merges and earns experience as after a finished tutorial.
class TutorialSkip : public ::testing::TestWithParam<SkipCase> {
protected:
    void SetUp() override {
        gametest::ResetGameProcess();
        StockStatic::EarningsWriteInterval = 0;
        gametest::LoadGameScene(world);
        RBuss::OnEvent<KivExtras::KTutorialREvents::TutorialFinishedREvent>().Subscribe(
            [this](const auto&) { ++finishedMessages; });
        RBuss::OnEvent<ShooterREvents::ShooterMergedREvent>().Subscribe(
            [this](const auto& e) { merged = e.MergedShooter; });
        RBuss::OnEvent<ExpREvents::ExpChangedREvent>().Subscribe([this](const auto& e) {
            if (e.Delta > 0) expGained += e.Delta;
        });
        world.StepSeconds(1.2);  // the first stage is built and the chain starts
    }
    void TearDown() override {
        gametest::ResetGameProcess();
        StockStatic::EarningsWriteInterval = interval;
    }

    engine::Camera& Cam() { return *engine::Camera::Main(world); }
    engine::Input& Input() { return world.Get<engine::Input>(); }
    Vec2 Screen(Vec3 p) { return Cam().WorldToScreen(p).XY(); }

    // Presses and releases at the middle of an interface object, as a finger would.
    void Tap(engine::SceneObject& object) {
        auto* canvas = object.GetComponentInParent<engine::UiCanvas>();
        ASSERT_NE(canvas, nullptr) << object.Name();
        while (engine::SceneObject* up = canvas->Owner().Parent()) {
            auto* outer = up->GetComponentInParent<engine::UiCanvas>();
            if (!outer) break;
            canvas = outer;
        }
        engine::UiNode node;
        ASSERT_TRUE(canvas->NodeOf(object, node)) << object.Name();
        Vec2 at = canvas->CanvasToScreen(node.rect.Center());
        Input().InjectPointerDown(at);
        world.Step(kStep);
        Input().InjectPointerUp(at);
        world.Step(kStep);
    }
    void Buy() {
        StockStatic::SetStock(StockTypes::Coin, 1e6f);
        // The button turns back from its rewarded-ad face on its next refresh.
        world.StepSeconds(ShooterUpgradeButton::kRefreshInterval + 0.1);
        ShooterUpgradeButton_AddShooter* button = ShooterStatic::PurchaseButton.Get();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->purchaseButton);
        Tap(button->purchaseButton->Owner());
        world.StepSeconds(0.3);
    }
    // Drags the shooter on `from` until it rests over `to` and lets go.
    void Drag(ShooterSlot& from, ShooterSlot& to) {
        world.StepSeconds(0.05);
        Vec2 a = Screen(from.GetTransform().Position());
        Vec2 b = Screen(to.GetTransform().Position()) - Vec2{0, ShooterPieces::kDragLift};
        Input().InjectPointerDown(a);
        world.Step(kStep);
        Input().InjectPointerMove((a + b) * 0.5f);
        world.Step(kStep);
        Input().InjectPointerMove(b);
        world.Step(kStep);
        Input().InjectPointerUp(b);
        world.StepSeconds(0.3);
    }
    static ShooterSlot* FirstFilled(const std::vector<engine::Ref<ShooterSlot>>& slots) {
        for (const auto& s : slots)
            if (s && !s->IsEmpty()) return s.Get();
        return nullptr;
    }
    static ShooterSlot* FirstFree(const std::vector<engine::Ref<ShooterSlot>>& slots) {
        for (const auto& s : slots)
            if (s && s->CanPlace()) return s.Get();
        return nullptr;
    }
    void PlaceFromInventory() {
        ShooterSlot* from = FirstFilled(ShooterStatic::InventoryShooterSlotList);
        ShooterSlot* to = FirstFree(ShooterStatic::ActiveShooterSlotList);
        ASSERT_TRUE(from && to);
        Drag(*from, *to);
    }
    std::string ActiveTaskId() {
        KivExtras::KTutorialTask* task = KTutorialManager::Instance->ActiveTask();
        return task ? task->GetID() : "";
    }

    // Plays the chain up to the step of the case, checking it got there.
    void PlayUpTo(SkipAt at) {
        ASSERT_EQ(ActiveTaskId(), "TutorialTask_0_Init");
        if (at == SkipAt::Init) return;
        world.StepSeconds(4.6);
        ASSERT_EQ(ActiveTaskId(), "TutorialTask_1_FirstPurchase");
        if (at == SkipAt::FirstPurchase) return;
        Buy();
        ASSERT_EQ(ActiveTaskId(), "TutorialTask_2_PlaceToActive");
        if (at == SkipAt::PlaceToActive) return;
        StockStatic::SetStock(StockTypes::Coin, 0);
        PlaceFromInventory();
        ASSERT_TRUE(FirstFilled(ShooterStatic::ActiveShooterSlotList));
        if (at == SkipAt::BuyAgainWaitingForCoins) return;
        StockStatic::SetStock(StockTypes::Coin, 1e6f);
        ASSERT_EQ(ActiveTaskId(), "TutorialTask_3_BuyAgain");
        ASSERT_TRUE(ExpStatic::IgnoreExp);
        if (at == SkipAt::BuyAgain) return;
        Buy();
        ASSERT_EQ(ActiveTaskId(), "TutorialTask_4_Merge");
    }

    static constexpr double kStep = 1.0 / 60;
    const double interval = StockStatic::EarningsWriteInterval;
    testsupport::TempDataDir dir;
    engine::World world;
    int finishedMessages = 0;
    engine::Ref<ShooterBase> merged;
    int64_t expGained = 0;
};

TEST_P(TutorialSkip, SkippingEndsTheStepAndLeavesAGameThatPlays) {
    KTutorialManager* manager = KTutorialManager::Instance.Get();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->finishButton);
    EXPECT_TRUE(manager->finishButton->ActiveInHierarchy())
        << "the skip button shows while the tutorial runs";
    PlayUpTo(GetParam().at);
    if (HasFatalFailure()) return;

    auto* skip = manager->finishButton->GetComponentInChildren<engine::UiButton>();
    ASSERT_NE(skip, nullptr);
    Tap(skip->Owner());

    EXPECT_TRUE(KivCore::KSaver::GetSaveData<KivExtras::KTutorialSave>().TutorialFinished);
    EXPECT_EQ(finishedMessages, 1);
    EXPECT_FALSE(manager->finishButton->ActiveInHierarchy());
    EXPECT_FALSE(ShooterStatic::IsInteractionDisabledRP.Value());
    EXPECT_FALSE(ExpStatic::IgnoreExp);
    EXPECT_FALSE(ShooterStatic::PurchaseButton->IsInteractionDisabled);
    EXPECT_TRUE(world.FindAll<KivExtras::TutorialHandUITapper>().empty());
    EXPECT_TRUE(world.FindAll<KivExtras::TutorialHandUIMover>().empty());
    // The steps' pending calls are gone too: no dialog comes back later.
    world.StepSeconds(5);
    for (auto* dialog : world.FindAll<KivExtras::TutorialDialog>(true))
        EXPECT_FALSE(dialog->root && dialog->root->ActiveInHierarchy()) << dialog->Owner().Name();

    // Buy two and merge them on an active slot.
    Buy();
    if (!FirstFilled(ShooterStatic::ActiveShooterSlotList)) PlaceFromInventory();
    ShooterSlot* active = FirstFilled(ShooterStatic::ActiveShooterSlotList);
    ASSERT_NE(active, nullptr) << "the bought shooter could not be placed";
    while (!FirstFilled(ShooterStatic::InventoryShooterSlotList)) Buy();
    ShooterSlot* inventory = FirstFilled(ShooterStatic::InventoryShooterSlotList);
    ASSERT_EQ(inventory->PlacedShooter->Level, active->PlacedShooter->Level);
    Drag(*inventory, *active);
    ASSERT_TRUE(merged) << "no merge";
    EXPECT_FALSE(merged->IsInteractionDisabled);

    // A ball from the top pays experience.
    expGained = 0;
    BallBase* ball = BallStatic::BallCatalog->GetSpawnedBall(2);
    ball->Owner().GetTransform().SetPosition({0.1f, 4.6f, 0});
    ball->Owner().SetActive(true);
    if (ball->Rb()) ball->Rb()->SetSleepingAllowed(false);
    world.StepSeconds(10);
    EXPECT_GT(expGained, 0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, TutorialSkip,
    ::testing::Values(SkipCase{SkipAt::Init, "Init"}, SkipCase{SkipAt::FirstPurchase, "FirstPurchase"},
                      SkipCase{SkipAt::PlaceToActive, "PlaceToActive"},
                      SkipCase{SkipAt::BuyAgainWaitingForCoins, "BuyAgainWaitingForCoins"},
                      SkipCase{SkipAt::BuyAgain, "BuyAgain"}, SkipCase{SkipAt::Merge, "Merge"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
