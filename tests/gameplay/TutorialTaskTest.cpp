/*
 * Plays a chain of tutorial tasks in a small simulated world and checks what each step locks,
 * reports, spawns and saves. BuildChain sets up the grid, the purchase button and the manager with
 * its tasks. CheckTutorial then starts the first step, and world time, purchases, drops and coin
 * changes push the chain forward. Two logs hold the results: the recording port takes the reports
 * to the publisher, and the fixture's activations list takes the ids of activated tasks. A step
 * that merely tracks its condition appears in neither until it activates, so many checks compare
 * both logs at the same moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/events/RBuss.h"
#include "core/ports/PublisherPort.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiRect.h"
#include "gameplay/drag/DragManager.h"
#include "gameplay/drag/ShooterComp_Draggable.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "gameplay/tutorial_tasks/TutorialTask_0_Init.h"
#include "gameplay/tutorial_tasks/TutorialTask_1_FirstPurchase.h"
#include "gameplay/tutorial_tasks/TutorialTask_2_PlaceToActive.h"
#include "gameplay/tutorial_tasks/TutorialTask_3_BuyAgain.h"
#include "gameplay/tutorial_tasks/TutorialTask_4_Merge.h"
#include "gameplay/tutorial_tasks/TutorialTask_Finished.h"
#include "gameplay/upgrades/ShooterUpgradeButton_AddShooter.h"
#include "services/stock/StockSave.h"
#include "services/tutorial/KTutorialManager.h"
#include "services/tutorial/KTutorialREvents.h"
#include "services/tutorial/KTutorialSave.h"
#include "tests/gameplay/ShooterFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/PubEventText.h"

using namespace Project;
using KivExtras::KTutorialREvents;
using KivExtras::KTutorialSave;

namespace {

constexpr const char* kTapper = "TutorialTaskTestTapper";
constexpr const char* kMover = "TutorialTaskTestMover";
constexpr int kPrice = 50;

// Writes down every step report, in order.
struct RecordingPort : KivCore::IPublisherPort {
    // All three kinds of report share one list, so a test can check their order across kinds.
    // Steps 1, 2 and 4 are expected to report "end" before the "Finished" event, steps 3 and 5 the
    // other way round.
    std::vector<std::string> calls;
    void PubEvent(const std::string& key, const KivCore::PubParams& params) override {
        calls.push_back("pub " + testsupport::PubEventText(key, params));
    }
    void TutorialStart(int index, const std::string& id) override {
        calls.push_back("start " + std::to_string(index) + " " + id);
    }
    void TutorialEnd(int index, const std::string& id) override {
        calls.push_back("end " + std::to_string(index) + " " + id);
    }
};

// Holds the chain and the two logs for a single test. The task, manager and button pointers stay
// null until BuildChain has run, so a test calls that, or PlayToTracking, first.
class TutorialTaskTest : public shootertest::ShooterFixture {
protected:
    void SetUp() override {
        ShooterFixture::SetUp();
        ExpStatic::ResetForTests();
        // The port goes in before a chain exists, so the very first "start 1 Init" is caught.
        KivCore::PublisherPort::Install(port);
        // The tasks get their tapper and hand by template name. Each factory fills the child
        // object that the component needs, modelRoot here and handObj below, because no scene file
        // does it for them.
        engine::Templates::Register(kTapper, [](engine::World& w, engine::SceneObject* parent) {
            engine::SceneObject* o = w.CreateObject("Tapper", parent);
            o->AddComponent<KivExtras::TutorialHandUITapper>()->modelRoot = w.CreateObject("Model", o);
            return o;
        });
        engine::Templates::Register(kMover, [](engine::World& w, engine::SceneObject* parent) {
            engine::SceneObject* o = w.CreateObject("Mover", parent);
            o->AddComponent<KivExtras::TutorialHandUIMover>()->handObj = w.CreateObject("Hand", o);
            return o;
        });
        world.CreateObject("Camera")->AddComponent<engine::Camera>();
        // Adds an id for each activation message, so a step activated twice would show up twice.
        // The tests rely on this to prove that a step started just once.
        KivCore::RBuss::OnEvent<KTutorialREvents::TaskActivatedREvent>().Subscribe(
            [this](const auto& e) { activations.push_back(e.Task->GetID()); });
        KivCore::RBuss::OnEvent<KTutorialREvents::TutorialFinishedREvent>().Subscribe(
            [this](const auto&) { ++finishedMessages; });
    }
    void TearDown() override {
        // ExpStatic is static state and outlives the fixture. A test that stops while BuyAgain is
        // running would otherwise leave IgnoreExp set for the next one.
        ExpStatic::ResetForTests();
        ShooterFixture::TearDown();
    }

    // The game's chain over a grid of two inventory and two active slots,
    // with a purchase button whose every shooter costs kPrice.
    void BuildChain() {
        MakeGrid(2, 2);
        engine::SceneObject* buttonObject = world.CreateObject("AddShooter");
        button = buttonObject->AddComponent<ShooterUpgradeButton_AddShooter>();
        button->id = "AddShooter";
        // The price of a purchase is a running sum over the purchase indexes, and with key 0 as
        // the sole entry each index adds kPrice. The first shooter therefore costs 50 and the
        // second 100.
        button->priceDict.Add(0, kPrice);
        button->Build();

        world.BeginConstruction();
        engine::SceneObject* root = world.CreateObject("Tutorial");
        manager = root->AddComponent<KivExtras::KTutorialManager>();
        // The order of these Add calls is the order of the chain, and it also gives the numbers in
        // the reports: Init is 1 and Merge is 5. Finished activates as well, but the tests expect
        // no report from it.
        init = Add<TutorialTask_0_Init>(root, "Init");
        first = Add<TutorialTask_1_FirstPurchase>(root, "FirstPurchase");
        first->tapper = kTapper;
        place = Add<TutorialTask_2_PlaceToActive>(root, "PlaceToActive");
        place->hand = kMover;
        again = Add<TutorialTask_3_BuyAgain>(root, "BuyAgain");
        again->tapper = kTapper;
        // Makes this step wait for its condition after the previous one ends. It is neither
        // activated nor reported until the coins cover the second shooter.
        again->isTrackable = true;
        merge = Add<TutorialTask_4_Merge>(root, "Merge");
        merge->hand = kMover;
        done = Add<TutorialTask_Finished>(root, "Finished");
        world.EndConstruction();
        // Called by hand once taskList is full and the ids and template names are set, so the
        // manager wakes with the complete chain.
        manager->KAwake();
    }
    template <class T>
    T* Add(engine::SceneObject* root, const char* id) {
        // Uses the manager member, so manager must be assigned before the first call. The task's
        // object becomes a child of root and the task goes to the end of taskList.
        auto* task = world.CreateObject(id, root)->AddComponent<T>();
        task->id = id;
        manager->taskList.emplace_back(task);
        return task;
    }

    // Calls Purchase directly, because the button made in BuildChain is given no coin or ad face
    // to click.
    void Buy() { button->Purchase(); }
    // What a drop on an empty slot does.
    static void Drop(ShooterBase* shooter, ShooterSlot* slot) {
        // The old slot is emptied first, or two slots would hold the same shooter. A shooter that
        // stands in no slot skips this.
        if (ShooterSlot* from = shooter->Slot.Get()) from->ClearSlot();
        slot->Place(shooter);
        ShooterSpawner::SaveAll();
        // Sent last, so whoever handles the message finds the shooter already in its new slot and
        // the save written.
        KivCore::RBuss::Publish(ShooterREvents::ShooterPlacedREvent(shooter));
    }
    // What a drop onto an equal shooter does.
    static void MergeOnto(ShooterBase* bottom, ShooterBase* top) {
        ShooterBase* merged = nullptr;
        // A failed ASSERT returns from this helper only, not from the test that called it. It
        // still keeps the null merged pointer from being used below.
        ASSERT_TRUE(ShooterStatic::TryMergeShooters(bottom, top, merged));
        merged->Owner().SetActive(true);
        KivCore::RBuss::Publish(ShooterREvents::ShooterMergedREvent(merged));
    }
    // Hands over the reports and leaves the list empty, so each expectation covers just what
    // happened since the previous call.
    std::vector<std::string> TakeCalls() { return std::exchange(port->calls, {}); }
    // Builds the chain and plays it through the first purchase and the move
    // to an active slot.
    void PlayToTracking() {
        BuildChain();
        manager->CheckTutorial();
        // The extra tenth of a second carries the clock past the end of Init, so FirstPurchase is
        // running when Buy is called.
        world.StepSeconds(TutorialTask_0_Init::kDuration + 0.1);
        Buy();
        // Meets the goal of PlaceToActive. The chain is left with BuyAgain watching the coins but
        // not yet activated.
        Drop(Inventory(0)->PlacedShooter.Get(), Active(0));
    }

    testsupport::LogRecorder log;  // the tasks here have no dialogs, and say so
    // Shared with the publisher, while the fixture keeps its own pointer to read the calls.
    std::shared_ptr<RecordingPort> port = std::make_shared<RecordingPort>();
    ShooterUpgradeButton_AddShooter* button = nullptr;
    KivExtras::KTutorialManager* manager = nullptr;
    TutorialTask_0_Init* init = nullptr;
    TutorialTask_1_FirstPurchase* first = nullptr;
    TutorialTask_2_PlaceToActive* place = nullptr;
    TutorialTask_3_BuyAgain* again = nullptr;
    TutorialTask_4_Merge* merge = nullptr;
    TutorialTask_Finished* done = nullptr;
    std::vector<std::string> activations;
    int finishedMessages = 0;
};

}  // namespace

TEST_F(TutorialTaskTest, FirstStepLocksEverythingEmptiesTheCoinsAndLastsFourAndAHalfSeconds) {
    BuildChain();
    // Coins are given before the chain starts, so the zero below proves that Init took them away.
    SetCoins(300);
    manager->CheckTutorial();
    EXPECT_TRUE(ShooterStatic::IsInteractionDisabledRP.Value());
    EXPECT_TRUE(button->IsInteractionDisabled);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"start 1 Init", "pub Tutorial 1 Started"}));

    world.GetTime().SetScale(0);  // game time stands still, and so does the step
    // Ten seconds is more than twice the step's length, so a step that ran on unscaled time would
    // have ended here.
    world.StepSeconds(10);
    EXPECT_EQ(activations, (std::vector<std::string>{"Init"}));
    world.GetTime().SetScale(1);
    // With the next call this brackets the duration: at 4.4 s the step still runs, at 4.6 s it has
    // ended. The ten seconds at scale 0 add nothing.
    world.StepSeconds(4.4);
    EXPECT_EQ(activations.size(), 1u);
    world.StepSeconds(0.2);
    EXPECT_EQ(activations, (std::vector<std::string>{"Init", "FirstPurchase"}));
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"end 1 Init", "pub Tutorial 1 Finished",
                                                     "start 2 FirstPurchase", "pub Tutorial 2 Started"}));
}

TEST_F(TutorialTaskTest, OneFirstPlayFromThePurchaseToTheMerge) {
    BuildChain();
    manager->CheckTutorial();
    world.StepSeconds(TutorialTask_0_Init::kDuration + 0.1);
    // Drops the reports of Init and of the start of step 2, which the test above covers.
    TakeCalls();

    // The purchase button alone is unlocked, and the tapper points at it.
    ASSERT_NE(first->SpawnedTapper(), nullptr);
    EXPECT_EQ(first->SpawnedTapper()->Target(), &button->Owner());
    EXPECT_EQ(&first->SpawnedTapper()->Owner().Parent()->GetTransform().Owner(), &first->Owner());
    EXPECT_FALSE(button->IsInteractionDisabled);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    // Destruction is deferred, hence the FlushDestroyed before the check.
    engine::Ref<KivExtras::TutorialHandUITapper> tapper = first->SpawnedTapper();

    Buy();
    ShooterBase* bought = Inventory(0)->PlacedShooter.Get();
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(activations.back(), "PlaceToActive");
    EXPECT_TRUE(button->IsInteractionDisabled);
    world.FlushDestroyed();
    EXPECT_FALSE(tapper);
    EXPECT_FALSE(bought->IsInteractionDisabled);  // only this shooter may be dragged
    ASSERT_NE(place->SpawnedHand(), nullptr);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"end 2 FirstPurchase", "pub Tutorial 2 Finished",
                                                     "start 3 PlaceToActive", "pub Tutorial 3 Started"}));

    Drop(bought, Inventory(1));  // moving inside the inventory does not count
    EXPECT_EQ(activations.back(), "PlaceToActive");
    Drop(bought, Active(0));
    // Reaching the active slot ends the step, and the shooter it had unlocked is locked again.
    EXPECT_TRUE(bought->IsInteractionDisabled);
    EXPECT_EQ(activations.back(), "PlaceToActive");  // the next step only tracks the coins
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"pub Tutorial 3 Finished", "end 3 PlaceToActive"}));

    // The second shooter costs the first price twice over.
    SetCoins(2 * kPrice - 1);
    EXPECT_EQ(activations.back(), "PlaceToActive");
    // With a price of 50 the three amounts are 99, 100 and 105. The first is one coin short, the
    // second starts BuyAgain, and the third must not start it again.
    SetCoins(2 * kPrice);
    SetCoins(2 * kPrice + 5);
    EXPECT_EQ(std::count(activations.begin(), activations.end(), "BuyAgain"), 1);
    // Set while BuyAgain runs and cleared once the purchase is made, as checked below.
    EXPECT_TRUE(ExpStatic::IgnoreExp);
    EXPECT_FALSE(button->IsInteractionDisabled);
    ASSERT_NE(again->SpawnedTapper(), nullptr);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"start 4 BuyAgain", "pub Tutorial 4 Started"}));

    Buy();
    // The first shooter went through Inventory(1) to Active(0), so the first inventory slot is
    // free again and takes the second one.
    ShooterBase* second = Inventory(0)->PlacedShooter.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(activations.back(), "Merge");
    EXPECT_FALSE(ExpStatic::IgnoreExp);
    EXPECT_TRUE(button->IsInteractionDisabled);
    // Both shooters are unlocked, since the merge needs one to be dragged onto the other.
    EXPECT_FALSE(second->IsInteractionDisabled);
    EXPECT_FALSE(bought->IsInteractionDisabled);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"end 4 BuyAgain", "pub Tutorial 4 Finished",
                                                     "start 5 Merge", "pub Tutorial 5 Started"}));

    MergeOnto(bought, second);
    EXPECT_EQ(activations.back(), "Finished");
    EXPECT_TRUE(KivCore::KSaver::GetSaveData<KTutorialSave>().TutorialFinished);
    // Drops the loaded records, so the next read has to come from storage.
    KivCore::KSaver::Clear();
    EXPECT_TRUE(KivCore::KSaver::GetSaveData<KTutorialSave>().TutorialFinished);  // it reached the file
    EXPECT_FALSE(ShooterStatic::IsInteractionDisabledRP.Value());
    EXPECT_FALSE(button->IsInteractionDisabled);
    // Reaching the last task does not itself send TutorialFinishedREvent.
    EXPECT_EQ(finishedMessages, 0);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"pub Tutorial 5 Finished", "end 5 Merge"}));
    EXPECT_EQ(merge->SpawnedHand(), nullptr);

    // From the next stage build on, the task objects are gone.
    engine::Ref<KivExtras::KTutorialTask> anyTask = init;
    // The finished flag is now saved, so this check removes the tasks instead of starting the
    // chain over. The Ref to Init shows it.
    manager->CheckTutorial();
    world.FlushDestroyed();
    EXPECT_FALSE(anyTask);
}

TEST_F(TutorialTaskTest, HandsPointFromTheInventoryShooterToTheirTargets) {
    BuildChain();
    manager->CheckTutorial();
    world.StepSeconds(TutorialTask_0_Init::kDuration + 0.1);
    Buy();
    KivExtras::TutorialHandUIMover* hand = place->SpawnedHand();
    ASSERT_NE(hand, nullptr);
    // The slot lies in world space and the hand in interface space, so the slot's position is
    // converted before they are compared. The world is not stepped after Buy, so the hand is read
    // at the start of its path.
    engine::Vec3 from = KivCore::CameraStatic::GetUIPos(Inventory(0)->SnapRoot()->GetTransform().Position());
    engine::Vec3 at = hand->handObj->GetTransform().Position();
    EXPECT_NEAR(at.x, from.x, 1e-3f);
    EXPECT_NEAR(at.y, from.y, 1e-3f);
}

TEST_F(TutorialTaskTest, APointerThatFollowsTheHandDropsTheShooterWhereTheHandEnds) {
    // A camera that looks at the board, and the drag as the game has it.
    engine::Camera* camera = engine::Camera::Main(world);
    ASSERT_NE(camera, nullptr);
    // Moved back along z so that pointer positions can be projected onto the board.
    camera->GetTransform().SetPosition({0, 0, -10});
    auto* drag = managers->AddComponent<DragManager>();
    // Limits picking to the layer the shooters are on.
    drag->dragLayer = engine::LayerBit(ShooterPieces::kShooterLayer);
    drag->KAwake();
    BuildChain();
    manager->CheckTutorial();
    world.StepSeconds(TutorialTask_0_Init::kDuration + 0.1);
    Buy();
    ShooterBase* bought = Inventory(0)->PlacedShooter.Get();
    KivExtras::TutorialHandUIMover* hand = place->SpawnedHand();
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(bought, nullptr);
    world.StepSeconds(0.05);  // the bought shooter's body reaches its slot
    // Wait for the start of a forward glide, then press, follow and release
    // where the glide ends, reading the hand's fingertip every frame.
    for (int f = 0; f < 240 && !(hand->MoveIndex() == 0 && hand->Timer() < 0.05f); ++f) world.Step(1.0 / 60);
    // The wait gives up after 240 frames, which is 4 s, so a hand that never glides fails here
    // instead of hanging the test.
    ASSERT_EQ(hand->MoveIndex(), 0);
    // The hand's interface position goes to Input unchanged, so this also checks that the hand and
    // the pointer share one coordinate system.
    auto fingertip = [&] { return hand->handObj->GetTransform().Position().XY(); };
    engine::Input& input = world.Get<engine::Input>();
    input.InjectPointerDown(fingertip());
    // The press takes effect when a frame is stepped, so the drag can be checked only after this.
    world.Step(1.0 / 60);
    ASSERT_EQ(drag->CurrentDraggable(), bought->GetComponent<ShooterComp_Draggable>());
    // Remembers the last point that belonged to the forward glide. Once MoveIndex has changed, the
    // hand may already be elsewhere, and a release there would miss the slot.
    engine::Vec2 last = fingertip();
    for (int f = 0; f < 240 && hand->MoveIndex() == 0; ++f) {
        last = fingertip();
        input.InjectPointerMove(last);
        world.Step(1.0 / 60);
    }
    input.InjectPointerUp(last);
    world.Step(1.0 / 60);
    EXPECT_EQ(Active(0)->PlacedShooter.Get(), bought);
    EXPECT_TRUE(Inventory(0)->IsEmpty());
    std::vector<std::string> calls = TakeCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "end 3 PlaceToActive"), calls.end());  // its goal was met
}

TEST_F(TutorialTaskTest, SecondActivationOfARunningStepDoesNothing) {
    BuildChain();
    manager->CheckTutorial();
    world.StepSeconds(TutorialTask_0_Init::kDuration + 0.1);
    KivExtras::TutorialHandUITapper* tapper = first->SpawnedTapper();
    TakeCalls();
    // Goes straight to the handler of a step that is already running. The same tapper pointer and
    // an empty call list show that nothing was spawned or reported twice.
    first->OnActivated();
    EXPECT_EQ(first->SpawnedTapper(), tapper);
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(TutorialTaskTest, PlaceStepWithoutAShooterInTheInventoryWarnsAndGoesOn) {
    BuildChain();
    // Activated out of turn, before any purchase, so the inventory is empty.
    place->Activate();
    EXPECT_TRUE(log.Contains("Tutorial step PlaceToActive: no shooter in the inventory"));
    ASSERT_NE(place->SpawnedHand(), nullptr);
    // The hand is spawned all the same but kept switched off, as it has no shooter to start from.
    EXPECT_FALSE(place->SpawnedHand()->Owner().ActiveSelf());
    merge->Activate();
    EXPECT_TRUE(log.Contains("Tutorial step Merge: no shooter in the inventory"));
}

TEST_F(TutorialTaskTest, UnfinishedRunStartsOverOnAFreshGame) {
    PlayToTracking();
    ASSERT_FALSE(Active(0)->IsEmpty());
    ASSERT_FALSE(Save().StageInfoList.empty());
    SetCoins(70);  // written to the currency record at once
    // The next run reads the files again; the tutorial is not finished.
    KivCore::KSaver::Clear();
    // A second manager with no tasks of its own stands for the next launch. The reset checked
    // below therefore comes from KAwake and not from a step of the chain.
    auto* next = world.CreateObject("NextRun")->AddComponent<KivExtras::KTutorialManager>();
    next->KAwake();
    // Both the stage records and the 70 coins must be gone, since a player halfway through would
    // not fit a tutorial that begins again from Init.
    EXPECT_TRUE(Save().StageInfoList.empty());
    EXPECT_FLOAT_EQ(
        KivCore::KSaver::GetSaveData<KivExtras::StockSave>().GetStockValue(KivExtras::StockTypes::Coin), 0);
}
