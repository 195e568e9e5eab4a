/*
 * Tests the offer popup from its data asset to the claim: opening, button visibility, the three
 * claim paths (direct, rewarded and priced), closing, and the text, price and extra-part setters.
 * The fixture registers templates, starts audio and puts a scripted ad service behind the real
 * mediation helper. Open() adds handlers that write to a log, and played sounds are merged into
 * it, so one list of strings shows the order of sounds and claims. Rewarded claims need the
 * button's delay to pass and an ad to be played out through ClaimRewarded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "core/settings/SettingsUIController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"
#include "publisher/monetization/OfferAdReward.h"
#include "publisher/monetization/PopupDataOffer.h"
#include "publisher/sdk/CorvaneSettings.h"
#include "publisher/sdk/MediationHelper.h"
#include "tests/publisher/CorvaneSDKFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"

using namespace KivExtras::MonetizationSystems;
using engine::SceneObject;
using engine::World;

namespace {

// Builds a button with all its parts. The PopupButton and the UiButton sit on the same object, so
// hiding that object hides both. The disabled marker starts inactive, so a test that finds it
// active knows the code turned it on. The {0} in the label is the placeholder that the text
// replacement test fills.
PopupButton* MakeButton(World& w, SceneObject* parent, const std::string& name) {
    SceneObject* o = w.CreateObject(name, parent);
    auto* b = o->AddComponent<PopupButton>();
    b->myButton = o->AddComponent<engine::UiButton>();
    b->buttonText = w.CreateObject(name + "Text", o)->AddComponent<engine::UiLabel>();
    b->buttonText->SetText("Claim {0}");
    b->buttonImage = w.CreateObject(name + "Image", o)->AddComponent<engine::UiImage>();
    b->buttonImage->SetSprite("template");
    b->disableRoot = w.CreateObject(name + "Disabled", o);
    b->disableRoot->SetActive(false);
    return b;
}

// The offer view with every part present.
SceneObject* BuildOffer(World& w, SceneObject* parent) {
    // All the view's fields are assigned between BeginConstruction and EndConstruction; add new
    // parts inside the pair too.
    w.BeginConstruction();
    SceneObject* root = w.CreateObject("Offer", parent);
    auto* view = root->AddComponent<PopupOffer>();
    view->closeButton = w.CreateObject("Close", root)->AddComponent<engine::UiButton>();
    view->titleTextField = w.CreateObject("Title", root)->AddComponent<engine::UiLabel>();
    view->titleTextField->SetText("template title");
    view->descriptionTextField = w.CreateObject("Description", root)->AddComponent<engine::UiLabel>();
    view->offerImage = w.CreateObject("Image", root)->AddComponent<engine::UiImage>();
    view->directClaimButton = MakeButton(w, root, "Direct");
    view->rewardedButton = MakeButton(w, root, "Rewarded");
    view->priceButton = MakeButton(w, root, "Price");
    // One entry makes index 0 valid and index 1 the first out of range. The other additional lists
    // stay empty.
    view->additionalDescriptionTextFieldList.push_back(
        w.CreateObject("Extra", root)->AddComponent<engine::UiLabel>());
    w.EndConstruction();
    return root;
}

// Stands apart from CorvaneSDKTest and does its own, smaller reset of services, mediation helper
// and settings. Its log is a plain list of strings written by the tests' handlers, not the
// engine's log.
class OfferPopupTest : public ::testing::Test {
protected:
    OfferPopupTest() {
        KivCore::KSaver::Clear();
        // The expected logs contain click and purchase sounds, so sound effects have to be on
        // whatever an earlier test left behind.
        KivCore::SettingsUIController::IsSfxActive.SetValue(true);
        engine::Templates::Register("OfferTest", BuildOffer);
        // A view with none of its fields set, for checking that absent parts are skipped.
        engine::Templates::Register("OfferBare", [](World& w, SceneObject* parent) {
            SceneObject* root = w.CreateObject("Bare", parent);
            root->AddComponent<PopupOffer>();
            return root;
        });
        auto* audio = world.CreateObject("Audio")->AddComponent<KivCore::AudioManager>();
        audio->UseDefaultAudio();
        // Called by hand, in this order, so that audio is running before any test steps the world.
        audio->KAwake();
        audio->KStart();
        // The local audio hides the member of the same name, hence this->. Counting from here
        // keeps sounds played during startup out of the log.
        soundsLogged = this->audio.Played().size();  // the music
        data.popupID = "Starter";
        data.popupTemplate = "OfferTest";
        data.title = "Starter pack";
        data.description = "Coins and gems";
        data.offerSprite = "gem";
        // The rewarded claim goes through the real ads facade, over a
        // mediation service the test answers.
        ResetAds();
        // The service container is what keeps this object alive once the constructor returns; ads
        // is a borrowed pointer, valid until ResetAds.
        auto service = std::make_shared<corvanetest::ScriptedAds>();
        ads = service.get();
        outside::OutsideServices::SetAds(service);
        Corvane_SDK::CorvaneSettings::SetInstanceForTests(corvanetest::TestSettings());
        Corvane_SDK::MediationHelper::Initialize({});
        // Comes last because it runs the callback stored by Start. The service and the settings
        // have to be in place before Initialize, which works with both.
        ads->FinishStart();
    }
    ~OfferPopupTest() override {
        ResetAds();
        KivCore::RBuss::ClearSubs();
        KivCore::KSaver::Clear();
    }
    static void ResetAds() {
        outside::OutsideServices::ResetForTests();
        Corvane_SDK::MediationHelper::ResetForTests();
        Corvane_SDK::CorvaneSettings::SetInstanceForTests(nullptr);
    }

    // Clicks the rewarded button with an ad loaded, then plays the ad out:
    // watched to the end, or closed early.
    void ClaimRewarded(PopupOffer* view, bool watched = true) {
        // Set for each claim, because the scripted Show uses up the ready flag.
        ads->ready[int(outside::AdFormat::Rewarded)] = true;
        Click(view->RewardedButton()->MyButton());
        auto& rewarded = ads->Of(outside::AdFormat::Rewarded);
        // A watched ad reports the reward and then hidden; an ad closed early reports hidden
        // alone. The helper's handlers for both must already be stored, which the constructor sees
        // to.
        if (watched) rewarded.rewardReceived("i-rewarded", outside::AdInfo{});
        rewarded.hidden("i-rewarded", outside::AdInfo{});
        // Click has already flushed its own sounds; this picks up those played by the ad's
        // handlers.
        FlushSounds();
    }

    PopupOffer* Open() {
        // The asset attaches its own handlers while opening, so those combined in below run after
        // them. For a rewarded claim this gives "common", "sound purchase", "rewarded": the sound
        // belongs to the rewarded action and comes before the opener's part of it.
        PopupOffer* view = data.OpenPopup(nullptr);
        EXPECT_NE(view, nullptr);
        // The opener's grant, combined in after opening.
        KivExtras::CombineAction(view->OnClaimedCommonAction, PopupOffer::Action([this] { Note("common"); }));
        KivExtras::CombineAction(view->OnDirectClaimedAction, PopupOffer::Action([this] { Note("direct"); }));
        KivExtras::CombineAction(view->OnRewardedClaimedAction,
                                 PopupOffer::Action([this] { Note("rewarded"); }));
        KivExtras::CombineAction(view->OnPriceClaimedAction, PopupOffer::Action([this] { Note("price"); }));
        return view;
    }
    // Sounds join the log in the order they were played among the claims.
    void FlushSounds() {
        // soundsLogged counts the played sounds already taken over. With 1 logged and 3 played,
        // the loop adds the sounds at index 1 and 2 and stops at 3.
        for (; soundsLogged < audio.Played().size(); ++soundsLogged)
            log.push_back("sound " + audio.Played()[soundsLogged].sound);
    }
    void Note(const std::string& what) {
        // Sounds played before this handler must stand before its entry, so they are taken over
        // first.
        FlushSounds();
        log.push_back(what);
        // An empty reference is tested first, since only a live one can be asked whether it is
        // being destroyed. When no view is watched, neither note is added.
        if (watched && !*watched)
            log.push_back("(view gone)");
        else if (watched && (*watched)->IsDestroying())
            log.push_back("(view destroyed)");
    }
    // Expects the click to be accepted. To check a refused click, call the button's own Click()
    // instead, as the delay test does.
    void Click(engine::UiButton* button) {
        EXPECT_TRUE(button->Click());
        FlushSounds();
    }

    testsupport::TempDataDir dir;
    World world;
    // Bound to the world's audio system when the fixture is built, so world has to be declared
    // before it.
    engine::AudioSystem& audio = world.Get<engine::AudioSystem>();
    PopupDataOffer data;
    std::vector<std::string> log;
    size_t soundsLogged = 0;
    // Points at a reference owned by the running test. Set it back to null before that reference
    // goes out of scope, or Note would read a dead local.
    engine::Ref<PopupOffer>* watched = nullptr;
    corvanetest::ScriptedAds* ads = nullptr;
};

}  // namespace

TEST_F(OfferPopupTest, OpeningFillsTheViewFromTheAsset) {
    data.hasDirectButton = true;
    PopupOffer* view = Open();
    EXPECT_TRUE(view->IsOpened());
    EXPECT_EQ(view->Data, &data);
    EXPECT_EQ(view->GetTitle(), "Starter pack");
    EXPECT_EQ(view->GetDescription(), "Coins and gems");
    EXPECT_EQ(view->GetOfferSprite(), "gem");
    EXPECT_TRUE(view->IsDirectActive);
    EXPECT_FALSE(view->IsRewardedActive);
    EXPECT_FALSE(view->IsPriceActive);
    EXPECT_FALSE(view->RewardedButton()->Owner().ActiveSelf());

    // Skipping the initial fill skips all that is checked here: the title stays as in the
    // template, and disableMainImage leaves the image showing.
    data.ignoreInitalSet = true;
    data.disableMainImage = true;
    PopupOffer* untouched = Open();
    EXPECT_EQ(untouched->GetTitle(), "template title");
    EXPECT_TRUE(untouched->offerImage->Owner().ActiveSelf());
}

TEST_F(OfferPopupTest, AnOfferWithoutOtherPathsAlwaysShowsItsDirectButton) {
    // The direct button shows when the asset asks for it or when neither other path exists: direct
    // || (!rewarded && !price). All flags off gives true, rewarded alone gives false, and all
    // three on gives true.
    struct Case {
        bool direct, rewarded, price, directShown;
    };
    for (Case c :
         {Case{false, false, false, true}, Case{true, false, false, true}, Case{false, true, false, false},
          Case{false, false, true, false}, Case{true, true, true, true}}) {
        // Names a failing case by its flags, such as 010 for rewarded only.
        SCOPED_TRACE(::testing::Message() << c.direct << c.rewarded << c.price);
        data.hasDirectButton = c.direct;
        data.hasRewardedButton = c.rewarded;
        data.hasPriceButton = c.price;
        PopupOffer* view = Open();
        EXPECT_EQ(view->IsDirectActive, c.directShown);
        EXPECT_EQ(view->DirectClaimButton()->Owner().ActiveSelf(), c.directShown);
        EXPECT_EQ(view->IsRewardedActive, c.rewarded);
        EXPECT_EQ(view->IsPriceActive, c.price);
    }
}

TEST_F(OfferPopupTest, RewardedButtonWaitsAQuarterSecondThenClaimsOnce) {
    data.hasRewardedButton = true;
    PopupOffer* view = Open();
    engine::UiButton* button = view->RewardedButton()->MyButton();
    // Clicked directly, because the Click helper would count the refusal as a failure.
    EXPECT_FALSE(button->Click());
    // 14 frames are 14 / 60 = 0.233 s, still short of 0.25 s; two more make 16 / 60 = 0.267 s,
    // just past it.
    world.StepFrames(14, 1.0 / 60);
    EXPECT_FALSE(button->Click());
    world.StepFrames(2, 1.0 / 60);
    ClaimRewarded(view);
    // The placement is RW_ followed by the asset's popupID.
    EXPECT_EQ(ads->showPlacements, std::vector<std::string>{"RW_Starter"});
    EXPECT_TRUE(view->IsAdWatchedOnce);
    // The asset's handler (the purchase sound) runs before the opener's.
    EXPECT_EQ(log, (std::vector<std::string>{"sound click", "common", "sound purchase", "rewarded"}));
    // Without hasMultipleRewarded one claim uses the button up: it stops responding and shows its
    // disabled marker. The popup stays open, as closeOnClaim is off.
    EXPECT_FALSE(button->Interactable());
    EXPECT_TRUE(view->RewardedButton()->disableRoot->ActiveSelf());
    EXPECT_FALSE(view->IsClosed());
}

TEST_F(OfferPopupTest, MultipleRewardedKeepsTheButtonUsable) {
    data.hasRewardedButton = true;
    data.hasMultipleRewarded = true;
    PopupOffer* view = Open();
    // Well past the quarter-second delay. The second claim below follows without another step, so
    // the delay doesn't start again after a claim.
    world.StepSeconds(0.5);
    ClaimRewarded(view);
    ClaimRewarded(view);
    EXPECT_EQ(log, (std::vector<std::string>{"sound click", "common", "sound purchase", "rewarded",
                                             "sound click", "common", "sound purchase", "rewarded"}));
}

TEST_F(OfferPopupTest, CloseOnClaimOrdersOpenerHandlersAroundTheClose) {
    data.closeOnClaim = true;
    data.hasDirectButton = true;
    data.hasRewardedButton = true;
    data.hasPriceButton = true;
    // The note "(view destroyed)" follows "rewarded" or "price" but not "common". The common
    // action runs while the view is still open; then the asset's handler plays the purchase sound
    // and closes the view, and the opener's handler finds it being destroyed. On the direct path
    // the close comes last, so no note appears.
    struct Case {
        const char* path;
        std::vector<std::string> expected;
    };
    // Direct: the opener's handlers run, then the view closes. Rewarded and
    // priced: the asset's handler closes it before the opener's run.
    for (const Case& c :
         {Case{"direct", {"sound purchase", "common", "direct"}},
          Case{"rewarded", {"sound click", "common", "sound purchase", "rewarded", "(view destroyed)"}},
          Case{"price", {"sound click", "common", "sound purchase", "price", "(view destroyed)"}}}) {
        SCOPED_TRACE(c.path);
        // The fixture is shared by all three cases, so entries from the one before have to go.
        log.clear();
        PopupOffer* view = Open();
        // Becomes empty once the view is really gone, where a raw pointer would dangle.
        engine::Ref<PopupOffer> ref(view);
        watched = &ref;
        world.StepSeconds(0.5);
        std::string path = c.path;
        PopupButton* button = path == "direct"     ? view->DirectClaimButton()
                              : path == "rewarded" ? view->RewardedButton()
                                                   : view->PriceButton();
        // A rewarded claim is complete only after the ad has been played out; the other two finish
        // within the click.
        if (path == "rewarded")
            ClaimRewarded(view);
        else
            Click(button->MyButton());
        // Cleared before ref leaves scope at the end of this round.
        watched = nullptr;
        EXPECT_EQ(log, c.expected);
        EXPECT_TRUE(ref->IsClosed());
        // Closing only marks the view. It can still be read until this step removes it, so
        // IsClosed is checked before and the empty reference after.
        world.Step(1.0 / 60);
        EXPECT_FALSE(ref);
    }
}

TEST_F(OfferPopupTest, DirectAndPricedClaimsRepeatWithoutCloseOnClaim) {
    data.hasDirectButton = true;
    data.hasPriceButton = true;
    PopupOffer* view = Open();
    Click(view->DirectClaimButton()->MyButton());
    Click(view->DirectClaimButton()->MyButton());
    Click(view->PriceButton()->MyButton());
    // A direct claim has no click sound: its purchase sound comes first, then the common and
    // direct handlers. A priced claim plays the click, runs the common handlers, and only then
    // plays the purchase sound. No step is needed between the clicks, as neither button has the
    // rewarded delay.
    EXPECT_EQ(log, (std::vector<std::string>{"sound purchase", "common", "direct", "sound purchase", "common",
                                             "direct", "sound click", "common", "sound purchase", "price"}));
    EXPECT_FALSE(view->IsClosed());
}

TEST_F(OfferPopupTest, ClaimButtonOverrideKeepsTheLabelForBlankText) {
    data.overrideClaimButton = true;
    // Two spaces count as blank, so the template's label stays while the sprite is still replaced.
    data.claimButtonText = "  ";
    data.claimButtonSprite = "coin";
    PopupOffer* view = Open();
    EXPECT_EQ(view->DirectClaimButton()->ButtonText()->Text(), "Claim {0}");
    EXPECT_EQ(view->DirectClaimButton()->buttonImage->sprite, "coin");

    view->SetDirectClaimButton("Take it", "");
    EXPECT_EQ(view->DirectClaimButton()->ButtonText()->Text(), "Take it");
    EXPECT_EQ(view->DirectClaimButton()->buttonImage->sprite, "coin");
}

TEST_F(OfferPopupTest, PriceTextAndPriceCheck) {
    PopupOffer* view = Open();
    // Prices are rounded to whole numbers with halves going up: 12.5 becomes 13, where rounding
    // halves to even would give 12. A price of 0.2 shows as 0$.
    struct Case {
        const char* price;
        const char* text;
    };
    for (Case c : {Case{"12.6", "13$"}, Case{"12.5", "13$"}, Case{"12.4", "12$"}, Case{"0.2", "0$"},
                   Case{"7", "7$"}}) {
        // Parsed from text, so that 12.6 and 12.4 are exact decimals and not the nearest binary
        // fractions.
        view->SetPriceText(KivCore::Decimal::Parse(c.price));
        EXPECT_EQ(view->PriceButton()->ButtonText()->Text(), c.text) << c.price;
    }
    // The second argument is the price and is kept in LastPrice even when the check fails. The
    // first has to reach it: 3 is short of 5 and disables the button, while 5 against 5 is enough
    // and enables it again.
    EXPECT_FALSE(view->CheckPrice(3, 5));
    EXPECT_EQ(view->LastPrice, KivCore::Decimal(5));
    EXPECT_FALSE(view->PriceButton()->MyButton()->Interactable());
    EXPECT_TRUE(view->CheckPrice(5, 5));
    EXPECT_TRUE(view->PriceButton()->MyButton()->Interactable());
}

TEST_F(OfferPopupTest, ButtonTextReplacement) {
    PopupOffer* view = Open();
    // The new text comes first and the part to look for second, so {0} in "Claim {0}" becomes x2.
    view->ReplaceDirectClaimButtonText("x2", "{0}");
    EXPECT_EQ(view->DirectClaimButton()->ButtonText()->Text(), "Claim x2");
    // A blank replacement leaves the label alone, although x2 is there to be found.
    view->ReplaceDirectClaimButtonText(" ", "x2");
    view->DirectClaimButton()->AppendClaimButtonText("y", "");
    EXPECT_EQ(view->DirectClaimButton()->ButtonText()->Text(), "Claim x2");
    // A replacement that contains the identifier is not replaced again.
    view->DirectClaimButton()->AppendClaimButtonText("x2x2", "x2");
    EXPECT_EQ(view->DirectClaimButton()->ButtonText()->Text(), "Claim x2x2");
}

TEST_F(OfferPopupTest, PermanentInteractableStateIsFinal) {
    PopupOffer* view = Open();
    PopupButton* button = view->PriceButton();
    // The second argument makes the state final. Both later calls are ignored, including the one
    // that asks for a final state of its own.
    button->SetInteractable(false, true);
    button->SetInteractable(true, false);
    button->SetInteractable(true, true);
    EXPECT_FALSE(button->MyButton()->Interactable());
    EXPECT_TRUE(button->disableRoot->ActiveSelf());
    // Enabling ignores the fix.
    button->SetEnable(true);
    EXPECT_FALSE(button->disableRoot->ActiveSelf());
    EXPECT_TRUE(button->MyButton()->Enabled());
}

TEST_F(OfferPopupTest, AdditionalPartsTreatOutOfRangeAsAbsent) {
    PopupOffer* view = Open();
    view->SetAdditionalTextField("more", 0);
    // The list has one entry, so writing to index 1 does nothing and reading it back gives null.
    view->SetAdditionalTextField("ignored", 1);
    EXPECT_EQ(view->GetAdditionalTextField(0)->Text(), "more");
    EXPECT_EQ(view->GetAdditionalTextField(1), nullptr);
    EXPECT_EQ(view->GetAdditionalImage(0), nullptr);
    EXPECT_EQ(view->GetAdditionalRoot(0), nullptr);
    EXPECT_EQ(view->GetAdditionalButton(0), nullptr);

    int calls = 0;
    // Storing under a key that is already in use replaces the action. One call adds 10; if the two
    // were combined it would add 11.
    view->SetAdditionalAction([&] { calls += 1; }, "a");
    view->SetAdditionalAction([&] { calls += 10; }, "a");
    view->GetAdditionalAction("a")();
    EXPECT_EQ(calls, 10);
    // An unknown key gives an empty function, so test the result before calling it.
    EXPECT_FALSE(view->GetAdditionalAction("missing"));
}

TEST_F(OfferPopupTest, TemplateWithoutPartsOpensAndSkipsThem) {
    data.popupTemplate = "OfferBare";
    data.hasRewardedButton = true;
    data.hasPriceButton = true;
    PopupOffer* view = data.OpenPopup(nullptr);
    // An ASSERT, because the lines below dereference the view. The popup is opened without Open(),
    // so no logging handlers are attached.
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTitle(), "");
    EXPECT_FALSE(view->GetOfferSprite().has_value());
    // The asset asks for a rewarded path, but the flag stays false because the view has no button
    // for it.
    EXPECT_FALSE(view->IsRewardedActive);
    EXPECT_EQ(view->AddDirectClaimEvent([] {}), 0);
    view->SetPriceText(10);
    EXPECT_FALSE(view->CheckPrice(1, 2));
    // Lets the rewarded delay run out on a view that has no rewarded button to enable.
    world.StepSeconds(0.5);
}

TEST_F(OfferPopupTest, MissingTemplateOrViewOpensNothing) {
    data.popupTemplate = "";
    EXPECT_EQ(data.OpenPopup(nullptr), nullptr);

    testsupport::LogRecorder recorder;
    // The template builds an object, but its root has no PopupOffer. Opening then returns null and
    // logs both the popup's id and the template's name.
    engine::Templates::Register(
        "NotAnOffer", [](World& w, SceneObject* parent) { return w.CreateObject("Plain", parent); });
    data.popupTemplate = "NotAnOffer";
    EXPECT_EQ(data.OpenPopup(nullptr), nullptr);
    EXPECT_TRUE(recorder.Contains("popup 'Starter': template 'NotAnOffer' has no PopupOffer on its root"));
}

TEST_F(OfferPopupTest, AdRewardClaimsTheRewardedPath) {
    data.hasRewardedButton = true;
    PopupOffer* view = Open();
    // Claims straight through the reward object, with no button and no ad. That is why the log
    // below has no click sound and why no delay has to pass first.
    OfferAdReward reward(view, &data);
    EXPECT_EQ(reward.GetRewardName(), "RW_Starter");
    EXPECT_EQ(reward.GetRewardAmount(), 0);

    std::vector<std::string> outcomes;
    // Assigned, not combined, so this is the only failure handler.
    view->OnRewardedFailedAction = [&] { outcomes.push_back("failed"); };
    reward.OnRewardFailed();
    reward.OnRewardSkipped();  // no handler set
    reward.OnReward();
    EXPECT_TRUE(view->IsAdWatchedOnce);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed"}));
    EXPECT_EQ(log, (std::vector<std::string>{"common", "sound purchase", "rewarded"}));

    // The reward object outlives the view. After the step its link to the view is empty, so the
    // next OnReward must add nothing and the log stays at 3 entries.
    view->ClosePopup();
    world.Step(1.0 / 60);
    reward.OnReward();  // the view is gone: nothing happens
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(OfferPopupTest, RewardedClaimNeedsAWatchedAdAndRunsTheFailureActionOtherwise) {
    data.hasRewardedButton = true;
    data.hasMultipleRewarded = true;
    PopupOffer* view = Open();
    // With hasMultipleRewarded on, the button can be tried again after each failure, so the three
    // attempts below share one view and one delay.
    std::vector<std::string> failures;
    view->OnRewardedFailedAction = [&] { failures.push_back("failed"); };
    world.StepSeconds(0.5);

    // No ad loaded: answered false at once, nothing claimed.
    Click(view->RewardedButton()->MyButton());
    // Closed before the reward: nothing claimed either.
    ClaimRewarded(view, false);
    // One entry for each failed attempt. The first has no ready flag for Rewarded, so no ad is
    // shown; the second shows one but reports hidden without a reward.
    EXPECT_EQ(failures, (std::vector<std::string>{"failed", "failed"}));
    EXPECT_FALSE(view->IsAdWatchedOnce);
    EXPECT_EQ(log, (std::vector<std::string>{"sound click", "sound click"}));

    // Earlier failures don't block a later claim. The hidden call after a reward adds no failure,
    // so the count stays at 2.
    ClaimRewarded(view, true);
    EXPECT_TRUE(view->IsAdWatchedOnce);
    EXPECT_EQ(failures.size(), 2u);
    // The click sound plays on each press, claimed or not, which accounts for the three in a row.
    EXPECT_EQ(log, (std::vector<std::string>{"sound click", "sound click", "sound click", "common",
                                             "sound purchase", "rewarded"}));
}
