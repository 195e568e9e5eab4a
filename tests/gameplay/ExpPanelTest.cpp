/*
 * Follows experience points from a single gain to a finished stage change. The first tests cover
 * the capped sum, the messages and the reward formula on their own. ExpFlow then builds the whole
 * chain: a full bar clears the balls, starts the next stage and opens a popup that freezes time,
 * and the change finishes only after the popup has gone. Tests follow this through log lines, the
 * time scale, the save data and the ad requests made to the port. Managers have to wake and start,
 * and the first stage has to arrive, before gains can count.
 */
#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSlider.h"
#include "gameplay/exp/ExpManager.h"
#include "gameplay/exp/ExpPanel.h"
#include "gameplay/exp/ExpREvents.h"
#include "gameplay/exp/NextStagePopup.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/shooters/ShooterSave.h"
#include "services/popups/PopupDisplay.h"
#include "tests/gameplay/StageFixture.h"
#include "tests/support/LogRecorder.h"

using namespace Project;
using KivCore::KSaver;
using KivCore::RBuss;

namespace {

TEST(ExpTempTest, IncreasesStopAtTheMaximumAndReportIt) {
    struct Case {
        int64_t max, current, amount;
        int64_t after;
        bool maxed;
    };
    // 995 + 10 is cut to 1000 and reported as full, and a gain on a full bar still reports full. A
    // maximum of 0 counts as reached at once, and the largest int64_t amount must end at the
    // maximum too.
    for (Case c :
         {Case{1000, 990, 5, 995, false}, Case{1000, 995, 10, 1000, true}, Case{1000, 1000, 7, 1000, true},
          Case{0, 0, 3, 0, true}, Case{100, 0, INT64_MAX, 100, true}}) {
        ExpTemp temp;
        temp.SetMax(c.max);
        temp.CurrentExpRP.SetValue(c.current);
        // Reset for every case, so a true result can only have been written by IncreaseExp.
        bool maxed = false;
        temp.IncreaseExp(c.amount, maxed);
        EXPECT_EQ(temp.CurrentExpRP.Value(), c.after) << c.current << "+" << c.amount;
        EXPECT_EQ(maxed, c.maxed) << c.current << "+" << c.amount;
    }
}

TEST(ExpStaticTest, MessagesCarryTheRealChangeAndIgnoreExpStopsEverything) {
    // ExpStatic keeps its values between tests, so the state is reset before this one starts and
    // again when it ends.
    stagetest::ResetGameplayState();
    std::vector<std::pair<int64_t, bool>> changes;
    int maxChanges = 0;
    RBuss::OnEvent<ExpREvents::ExpChangedREvent>().Subscribe(
        [&](const ExpREvents::ExpChangedREvent& e) { changes.emplace_back(e.Delta, e.IsMaxed); });
    RBuss::OnEvent<ExpREvents::MaxExpChangedREvent>().Subscribe(
        [&](const ExpREvents::MaxExpChangedREvent&) { ++maxChanges; });
    ExpStatic::SetMaxExp(1000);
    ExpStatic::SetCurrentExp(990);
    ExpStatic::IncreaseExp(5);
    ExpStatic::IncreaseExp(10);
    ExpStatic::IncreaseExp(7);
    // The delta is what was really added, not what was asked for: setting 990 reports 0, then 5
    // gives 5, 10 gives only the 5 left up to 1000, and 7 gives 0. The last two are marked as
    // full.
    EXPECT_EQ(changes, (std::vector<std::pair<int64_t, bool>>{{0, false}, {5, false}, {5, true}, {0, true}}));
    EXPECT_EQ(maxChanges, 1);

    // While experience is ignored, the setters and the gain change no value and publish no
    // message, so both stay at 1000 and the counts stand still.
    ExpStatic::IgnoreExp = true;
    ExpStatic::SetMaxExp(5);
    ExpStatic::SetCurrentExp(0);
    ExpStatic::IncreaseExp(1);
    EXPECT_EQ(ExpStatic::Temp().MaxExpRP.Value(), 1000);
    EXPECT_EQ(ExpStatic::Temp().CurrentExpRP.Value(), 1000);
    EXPECT_EQ(changes.size(), 4u);
    EXPECT_EQ(maxChanges, 1);
    stagetest::ResetGameplayState();
}

TEST(NextStagePopupTest, RewardIsTheTruncatedShareOfTheRequirement) {
    // The second argument is a percentage. 20 percent of 7 is 1.4, which is cut to 1 and not
    // rounded up.
    EXPECT_EQ(NextStagePopup::RewardAmount(12345, 20), 2469);
    EXPECT_EQ(NextStagePopup::RewardAmount(7, 20), 1);
    EXPECT_EQ(NextStagePopup::RewardAmount(200, 20), 40);
    EXPECT_EQ(NextStagePopup::Placement(3), "RW_NextStageExp_3");
}

// The stage world with an experience bar, a stage-complete popup and balls.
class ExpFlow : public stagetest::StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        // The template builds the least a popup needs, a view and two buttons, and links them
        // before it returns the root.
        engine::Templates::Register("TestNextStagePopup", [](engine::World& w, engine::SceneObject* parent) {
            engine::SceneObject* root = w.CreateObject("Popup", parent);
            auto* view = root->AddComponent<KivExtras::PopupDisplay>();
            auto* popup = root->AddComponent<NextStagePopup>();
            popup->pop = view;
            popup->claimRWButton = w.CreateObject("Claim", root)->AddComponent<engine::UiButton>();
            popup->continueButton = w.CreateObject("Continue", root)->AddComponent<engine::UiButton>();
            return root;
        });
        popupData.popupID = "NextStagePopup";
        popupData.popupTemplate = "TestNextStagePopup";
        engine::SceneObject* bar = world.CreateObject("ExpBar");
        panel = bar->AddComponent<ExpPanel>();
        panel->expText = world.CreateObject("ExpText", bar)->AddComponent<engine::UiLabel>();
        panel->stageText = world.CreateObject("StageText", bar)->AddComponent<engine::UiLabel>();
        panel->expSlider = world.CreateObject("Slider", bar)->AddComponent<engine::UiSlider>();
        // The panel holds a pointer to this data, so a test can still change popupData after SetUp
        // and the panel will see it.
        panel->levelFinishedPopupData = &popupData;
        expManager = world.CreateObject("ExpManager")->AddComponent<ExpManager>();
        expManager->expPanel = panel;
    }
    // The managers wake as the builder would wake them; the first stage comes.
    void Start() {
        // Both managers wake before either one starts, so neither starts beside a partner that has
        // not woken. The time stepped at the end lets the first stage arrive.
        manager->KAwake();
        expManager->KAwake();
        manager->KStart();
        expManager->KStart();
        world.StepSeconds(1.1);
    }
    void AddBalls(int count) {
        // A BallBase enters BallStatic::ActiveBallList by itself, so creating the component is
        // enough.
        for (int i = 0; i < count; ++i) world.CreateObject("Ball")->AddComponent<BallBase>();
    }
    NextStagePopup* OpenedPopup() { return world.FindFirst<NextStagePopup>(); }
    // Fills the first stage's bar and lets the change run until the popup is up.
    void CompleteFirstStage() {
        // The first stage asks for 100, so this one gain fills the bar exactly.
        ExpStatic::IncreaseExp(100);
        StepUntilLogged("up e #1");
        world.StepSeconds(1.1);
        ASSERT_NE(OpenedPopup(), nullptr);
    }
    const std::string& ExpText() { return panel->expText->Text(); }

    KivExtras::PopupDataDisplay popupData;
    ExpPanel* panel = nullptr;
    ExpManager* expManager = nullptr;
};

TEST_F(ExpFlow, TheBarLoadsTheSavedStageAndShowsItsTexts) {
    ShooterSave& save = KSaver::GetSaveData<ShooterSave>();
    // Has to be written before Start, because the bar takes its value from the save when the stage
    // arrives: 40 of 100 puts the slider at 0.4.
    save.GetStageInfo(0).currentExp = 40;
    Start();
    EXPECT_EQ(panel->stageText->Text(), "Level 1");
    EXPECT_EQ(ExpStatic::Temp().MaxExpRP.Value(), 100);
    EXPECT_EQ(ExpStatic::Temp().CurrentExpRP.Value(), 40);
    EXPECT_FLOAT_EQ(panel->expSlider->Value(), 0.4f);

    // A change of the maximum alone writes plain numbers, of the current value abbreviated ones.
    ExpStatic::SetMaxExp(1000);
    EXPECT_EQ(ExpText(), "40/1000");
    EXPECT_FLOAT_EQ(panel->expSlider->Value(), 0.04f);
    ExpStatic::SetCurrentExp(950);
    EXPECT_EQ(ExpText(), "950/1K");
    // Setting the same value again changes no text but is still announced.
    int announced = 0;
    RBuss::OnEvent<ExpREvents::ExpChangedREvent>().Subscribe([&](const auto& e) {
        ++announced;
        EXPECT_EQ(e.Delta, 0);
    });
    // The maximum is written plainly as 2000. Had the repeated 950 rewritten the text, it would
    // now read 2K.
    ExpStatic::SetMaxExp(2000);
    ExpStatic::SetCurrentExp(950);
    EXPECT_EQ(ExpText(), "950/2000");
    EXPECT_EQ(announced, 1);
    // With a maximum of 0 there is no share to compute, and the slider falls back to 0.
    ExpStatic::SetMaxExp(0);
    EXPECT_FLOAT_EQ(panel->expSlider->Value(), 0.0f);
}

TEST_F(ExpFlow, AFullBarClearsTheBallsStartsTheNextStageAndContinueFinishesIt) {
    Start();
    AddBalls(3);
    ASSERT_EQ(BallStatic::ActiveBallList.size(), 3u);
    // Lines from the start are dropped, so the counts below cover the stage change alone.
    log.clear();
    ExpStatic::IncreaseExp(60);
    EXPECT_FALSE(panel->IsMaxed());
    // 60 + 60 passes the maximum of 100, and the surplus of 20 is not carried over: the next stage
    // begins at 0 of 200. All the effects checked below happen inside this call, before any frame
    // is stepped.
    ExpStatic::IncreaseExp(60);  // fills the bar
    EXPECT_TRUE(panel->IsMaxed());
    EXPECT_TRUE(BallStatic::ActiveBallList.empty());
    EXPECT_TRUE(StageStatic::IsInteractionDisabled);
    EXPECT_EQ(KSaver::GetSaveData<ShooterSave>().CompletedStageCount, 1);
    EXPECT_EQ(ExpStatic::Temp().MaxExpRP.Value(), 200);
    EXPECT_EQ(ExpStatic::Temp().CurrentExpRP.Value(), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "started StageB#1"), 1);

    StepUntilLogged("up e #1");
    world.StepSeconds(1.1);
    NextStagePopup* popup = OpenedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(world.GetTime().Scale(), 0);
    // While completing, a bar filled again starts nothing.
    ExpStatic::IncreaseExp(500);
    EXPECT_EQ(KSaver::GetSaveData<ShooterSave>().CompletedStageCount, 1);
    // The popup holds the change open: however long the player waits, the old stage is not
    // finished.
    world.StepSeconds(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "finished StageB#1"), 0);

    ASSERT_TRUE(popup->continueButton->Click());
    EXPECT_EQ(world.GetTime().Scale(), 1);
    EXPECT_FALSE(StageStatic::IsInteractionDisabled);
    EXPECT_FALSE(panel->IsMaxed());
    // Continue closes the popup without asking for an ad.
    EXPECT_TRUE(port->placements.empty());
    // The rest of the change starts counting from the click, so the time until it ends should
    // match the panel's delay after the popup.
    double closed = world.GetTime().Now();
    StepUntilLogged("changed StageB#1");
    EXPECT_NEAR(world.GetTime().Now() - closed, ExpPanel::kAfterPopupDelay, 0.05);
    EXPECT_EQ(OpenedPopup(), nullptr);
    EXPECT_EQ(panel->stageText->Text(), "Level 2");
    // The bar is still full: the next gain completes the stage.
    ExpStatic::IncreaseExp(1);
    EXPECT_EQ(KSaver::GetSaveData<ShooterSave>().CompletedStageCount, 2);
}

TEST_F(ExpFlow, ClaimingARewardedAdAddsAShareOfTheNewRequirement) {
    // Makes the port answer the ad request as watched, so the claim pays out.
    port->rewardedAnswer = true;
    Start();
    CompleteFirstStage();
    log.clear();
    ASSERT_TRUE(OpenedPopup()->claimRWButton->Click());
    EXPECT_EQ(port->placements, std::vector<std::string>{"RW_NextStageExp_1"});
    // The reward is taken from the new stage's requirement, 20 percent of 200, and is stored under
    // stage index 1.
    EXPECT_EQ(ExpStatic::Temp().CurrentExpRP.Value(), 40);
    EXPECT_EQ(KSaver::GetSaveData<ShooterSave>().GetStageInfo(1).currentExp, 40);
    // Reading the file shows that the reward was written to disk at once and not just kept in
    // memory.
    EXPECT_NE(
        engine::Files::Read(dir.File("ShooterSave.kiv")).contents.find("{\"stage\":1,\"currentExp\":40"),
        std::string::npos);
    // The order counts as well: the advantage is logged first and the claim after it.
    EXPECT_EQ(log, (std::vector<std::string>{"advantage RW_NextStageExp_1 40 rv=1 iap=0 level=2",
                                             "pub RW_NextStageExp_1 claim_amount=40 level=1"}));
    EXPECT_EQ(world.GetTime().Scale(), 1);
    StepUntilLogged("changed StageB#1");
}

TEST_F(ExpFlow, ADeclinedAdClosesThePopupWithNothingAdded) {
    Start();
    CompleteFirstStage();
    log.clear();
    // The port was not told to grant the ad. The request is made once, yet nothing is added or
    // logged, and the popup still closes and lets time run again.
    ASSERT_TRUE(OpenedPopup()->claimRWButton->Click());
    EXPECT_EQ(port->placements.size(), 1u);
    EXPECT_EQ(ExpStatic::Temp().CurrentExpRP.Value(), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world.GetTime().Scale(), 1);
    StepUntilLogged("changed StageB#1");
}

TEST_F(ExpFlow, WithoutThePopupTheFreezeIsLiftedAndTheChangeFinishes) {
    // With no template name the popup cannot be created, so nobody will ever click it away; the
    // panel itself has to lift the freeze and finish the change.
    popupData.popupTemplate.clear();
    Start();
    // Created after the start, so it records only what is logged from the completion onwards.
    testsupport::LogRecorder errors;
    ExpStatic::IncreaseExp(100);
    StepUntilLogged("changed StageB#1");
    EXPECT_TRUE(errors.Contains("the stage-complete popup could not be opened; the game goes on"));
    EXPECT_EQ(world.GetTime().Scale(), 1);
    EXPECT_FALSE(panel->IsMaxed());
    EXPECT_FALSE(StageStatic::IsInteractionDisabled);
}

TEST_F(ExpFlow, APopupDestroyedWithoutClosingStillLiftsTheFreeze) {
    Start();
    CompleteFirstStage();
    // No button is clicked here. The disappearance of the popup alone has to release time and let
    // the stage change go on.
    world.Destroy(&OpenedPopup()->Owner());
    StepUntilLogged("changed StageB#1");
    EXPECT_EQ(world.GetTime().Scale(), 1);
    EXPECT_FALSE(panel->IsMaxed());
}

TEST_F(ExpFlow, LeavingTheGameWritesTheExperienceOnlyOnceAStageWasLoaded) {
    KSaver::GetSaveData<ShooterSave>().GetStageInfo(0).currentExp = 30;
    manager->KAwake();
    expManager->KAwake();
    expManager->KStart();
    // Switching the manager off is what leaving the game looks like to it. No stage has been
    // loaded yet, so the running value is not the saved one, and writing it would wipe out the 30.
    expManager->Owner().SetActive(false);  // before the first stage came
    EXPECT_EQ(KSaver::GetSaveData<ShooterSave>().GetStageInfo(0).currentExp, 30);

    expManager->Owner().SetActive(true);
    manager->KStart();
    world.StepSeconds(1.1);
    // The stage has now been loaded with its 30, so adding 25 and switching off must write 55,
    // both to the save data and to the file.
    ExpStatic::IncreaseExp(25);
    expManager->Owner().SetActive(false);
    EXPECT_EQ(KSaver::GetSaveData<ShooterSave>().GetStageInfo(0).currentExp, 55);
    EXPECT_NE(
        engine::Files::Read(dir.File("ShooterSave.kiv")).contents.find("{\"stage\":0,\"currentExp\":55"),
        std::string::npos);
}

}  // namespace
