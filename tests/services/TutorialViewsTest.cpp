/*
 * Checks the tutorial's visible parts, from the dialog and typewriter to the guiding hands and the
 * text panel, by advancing a World in chosen time steps. Tests wire up a few scene objects, step
 * the clock and read back positions, texts, scales and active flags. Step lengths are picked so
 * that the expected state can be worked out by hand. Camera state and bus subscriptions are
 * process-wide, so the fixture resets them around each test, while sounds and objects belong to
 * the fixture's own world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/camera/CameraStatic.h"
#include "core/events/RBuss.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "services/tutorial/HandSwipeTutorialUI.h"
#include "services/tutorial/TextTypewriter.h"
#include "services/tutorial/TutorialDialog.h"
#include "services/tutorial/TutorialHandUIMover.h"
#include "services/tutorial/TutorialHandUITapper.h"
#include "services/tutorial/TutorialPlacement.h"
#include "services/tutorial/TutorialTextPanel.h"
#include "tests/support/LogRecorder.h"

using namespace KivExtras;
using engine::Vec3;

namespace {

// Compares each axis separately, so a failure names the axis that is off. Callers pass a wider
// tolerance where easing or conversion adds rounding.
void ExpectNear(Vec3 got, Vec3 want, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

class TutorialViewsTest : public ::testing::Test {
protected:
    TutorialViewsTest() { KivCore::CameraStatic::ResetProcessStateForTests(); }
    ~TutorialViewsTest() override {
        KivCore::RBuss::ClearSubs();
        KivCore::CameraStatic::ResetProcessStateForTests();
    }

    engine::SceneObject* At(const char* name, Vec3 position) {
        engine::SceneObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition(position);
        return o;
    }
    Vec3 Position(const engine::SceneObject* o) { return o->GetTransform().Position(); }

    // Wires the dialog inside a construction block because it needs its root when it is created.
    // The speaker sits under the root, so hiding the root hides it too. The clip is registered as
    // "voice", the name that tests pass to Play.
    TutorialDialog* MakeDialog() {
        world.BeginConstruction();
        engine::SceneObject* box = world.CreateObject("Dialog");
        auto* dialog = box->AddComponent<TutorialDialog>();
        dialog->root = world.CreateObject("Root", box);
        dialog->dialogText = dialog->root->AddComponent<engine::UiLabel>();
        dialog->audioSource = box->AddComponent<engine::AudioPlayer>();
        dialog->speakerRoot = world.CreateObject("Speaker", dialog->root.Get());
        world.EndConstruction();
        engine::Sound voice;
        voice.name = "voice";
        voice.samples.assign(44100, 0.1f);  // one second
        audio().AddSound(voice);
        return dialog;
    }
    engine::AudioSystem& audio() { return world.Get<engine::AudioSystem>(); }

    engine::World world;
};

}  // namespace

TEST_F(TutorialViewsTest, VoicedLinePlaysAndShakesTheSpeakerUpAndDown) {
    TutorialDialog* dialog = MakeDialog();
    dialog->Play("Hi", "voice");
    ASSERT_EQ(audio().Played().size(), 1u);
    EXPECT_EQ(audio().Played()[0].sound, "voice");
    EXPECT_TRUE(dialog->IsVoicePlaying());
    EXPECT_TRUE(dialog->IsShaking());

    bool moved = false;
    // Thirty frames of 1/60 s cover 0.5 s, half of the one-second clip, so the shake runs
    // throughout.
    for (int i = 0; i < 30; ++i) {
        world.Step(1.0 / 60);
        Vec3 s = dialog->speakerRoot->GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(s.x, 1);
        EXPECT_FLOAT_EQ(s.z, 1);
        // A single frame may pass through the resting scale, so movement in at least one frame is
        // enough.
        moved = moved || std::fabs(s.y - 1) > 1e-4f;
        // The small extra allows for float rounding at the limit of the shake.
        EXPECT_LE(std::fabs(s.y - 1), TutorialDialog::kShakeStrength.y + 1e-5f);
    }
    EXPECT_TRUE(moved);
    // Brings the total to 1.5 s, past the end of the clip; the shake must stop with the voice and
    // leave the scale at one.
    world.StepSeconds(1);
    EXPECT_FALSE(dialog->IsShaking());
    EXPECT_FALSE(dialog->IsVoicePlaying());
    ExpectNear(dialog->speakerRoot->GetTransform().LocalScale(), {1, 1, 1});
}

TEST_F(TutorialViewsTest, HidingMidShakeStopsTheVoiceAndRestoresTheSpeaker) {
    TutorialDialog* dialog = MakeDialog();
    dialog->Play("Hi", "voice");
    // Stops 0.3 s into the clip, when the speaker may be off its normal scale. No frame runs after
    // Hide, so Hide itself has to restore it.
    world.StepSeconds(0.3);
    dialog->Hide();
    EXPECT_FALSE(dialog->IsVoicePlaying());
    EXPECT_FALSE(dialog->IsShaking());
    EXPECT_FALSE(dialog->root->ActiveSelf());
    ExpectNear(dialog->speakerRoot->GetTransform().LocalScale(), {1, 1, 1});
}

TEST_F(TutorialViewsTest, LineWithoutClipIsSilentAndAVoicedLineAfterItIsHeard) {
    TutorialDialog* dialog = MakeDialog();
    dialog->Play("Read this", "");
    EXPECT_TRUE(dialog->root->ActiveSelf());
    EXPECT_EQ(dialog->dialogText->Text(), "Read this");
    EXPECT_TRUE(audio().Played().empty());
    EXPECT_FALSE(dialog->IsShaking());
    // A silent line switches the audio source off, so the next voiced line has to switch it on
    // again before it can be heard.
    EXPECT_FALSE(dialog->audioSource->Enabled());

    dialog->Play("Now listen", "voice");
    EXPECT_TRUE(dialog->audioSource->Enabled());
    EXPECT_EQ(audio().Played().size(), 1u);
    EXPECT_TRUE(dialog->IsShaking());
}

TEST_F(TutorialViewsTest, UnknownClipShowsTheLineWithAWarning) {
    testsupport::LogRecorder log;
    TutorialDialog* dialog = MakeDialog();
    dialog->Play("Hi", "nope");
    EXPECT_EQ(dialog->dialogText->Text(), "Hi");
    // A missing clip costs only the sound: the text is still shown, and nothing is played or
    // shaken.
    EXPECT_TRUE(audio().Played().empty());
    EXPECT_FALSE(dialog->IsShaking());
    EXPECT_TRUE(log.Contains("Dialog clip not found: nope"));
}

TEST_F(TutorialViewsTest, TypewriterRevealsWhateverTextIsSetKeepingTagsWhole) {
    auto* label = world.CreateObject("Text")->AddComponent<engine::UiLabel>();
    auto* typer = label->Owner().AddComponent<TextTypewriter>();
    typer->charactersPerSecond = 10;
    label->SetText("<b>Hey</b> you");
    // 0.25 s at 10 characters per second gives 2.5, rounded down to 2. The opening tag is shown
    // whole and does not use up any of them.
    world.Step(0.25);  // two and a half characters
    EXPECT_EQ(label->Text(), "<b>He");
    // The label holds the partial text while typing, so the full line is kept by the typewriter.
    EXPECT_EQ(typer->TargetText(), "<b>Hey</b> you");
    world.Step(0.1);
    // 0.35 s gives 3 characters, and the closing tag appears together with the last letter it
    // encloses.
    EXPECT_EQ(label->Text(), "<b>Hey</b>");
    world.StepSeconds(1);
    EXPECT_EQ(label->Text(), "<b>Hey</b> you");
    EXPECT_FALSE(typer->IsTyping());

    // Each accented letter takes two bytes in UTF-8. At 0.15 s one character is due, so both bytes
    // of the first must appear together; counting bytes would cut it in half.
    label->SetText("\xC3\xA9t\xC3\xA9");  // a new line starts again
    world.Step(0.15);
    EXPECT_EQ(label->Text(), "\xC3\xA9");
    // Only a and b count; the colour tags and the sprite tag add nothing to the length.
    EXPECT_EQ(TextTypewriter::VisibleLength("<color=red>a</color><sprite name=coin>b"), 2);
}

TEST_F(TutorialViewsTest, MoverGlidesThereAndBackOnRealTime) {
    auto* from = At("From", {0, 0, 0});
    auto* to = At("To", {4, 2, 0});
    auto* hand = world.CreateObject("Hand");
    auto* mover = hand->AddComponent<TutorialHandUIMover>();
    mover->handObj = hand;
    // Stops scaled time, so the hand can move only if it runs on real time.
    world.GetTime().SetScale(0);
    mover->Build(from, to, false);
    ExpectNear(Position(hand), {0, 0, 0});

    // Frames of 1/64 s add up to whole seconds exactly.
    world.StepFrames(32, 1.0 / 64);  // half way, on the eased curve's midpoint
    ExpectNear(Position(hand), {2, 1, 0}, 0.01f);
    // The second half second completes a one-second leg. On arrival the index changes to 1 and the
    // hand heads back.
    world.StepFrames(32, 1.0 / 64);
    ExpectNear(Position(hand), {4, 2, 0}, 0.01f);
    EXPECT_EQ(mover->MoveIndex(), 1);
    world.StepFrames(64, 1.0 / 64);
    ExpectNear(Position(hand), {0, 0, 0}, 0.01f);
    EXPECT_EQ(mover->MoveIndex(), 0);

    // Leaves the hand between the two points before one of them is destroyed; it must then stay
    // where it is.
    world.StepFrames(15);
    Vec3 stopped = Position(hand);
    world.Destroy(to);
    world.StepFrames(15);
    ExpectNear(Position(hand), stopped);
}

TEST_F(TutorialViewsTest, MoverOnTheScreenStartsOnTheConvertedPoint) {
    // The conversion to screen coordinates needs a camera in the world.
    world.CreateObject("Camera")->AddComponent<engine::Camera>();
    auto* from = At("From", {1, 1, 0});
    auto* to = At("To", {-1, 2, 0});
    auto* hand = world.CreateObject("Hand");
    auto* mover = hand->AddComponent<TutorialHandUIMover>();
    mover->handObj = hand;
    mover->Build(from, to, true);
    Vec3 screen = KivCore::CameraStatic::GetUIPos({1, 1, 0});
    ExpectNear(Position(hand), screen);
    world.Step(1.0 / 60);
    // One frame later the hand must still be far from world x = 1. This catches a mover that
    // converts the starting point but then moves towards unconverted ones.
    EXPECT_GT(std::fabs(Position(hand).x - 1), 10.0f);  // still in pixels, not world units
}

TEST_F(TutorialViewsTest, TapperFollowsItsTargetAndStaysWhenItIsGone) {
    auto* target = At("Target", {3, 1, 0});
    auto* tapperObject = world.CreateObject("Tapper");
    auto* tapper = tapperObject->AddComponent<TutorialHandUITapper>();
    auto* model = world.CreateObject("Model", tapperObject);
    // Starts hidden so that the test can see Build switch it on. Build also places it at once,
    // before any frame has run.
    model->SetActive(false);
    tapper->modelRoot = model;
    tapper->Build(target, false);
    EXPECT_TRUE(model->ActiveSelf());
    ExpectNear(Position(model), {3, 1, 0});
    target->GetTransform().SetPosition({-2, 5, 0});
    world.Step(1.0 / 60);
    ExpectNear(Position(model), {-2, 5, 0});
    // The last followed position, (-2, 5, 0), has to remain once there is no target to read.
    world.Destroy(target);
    world.Step(1.0 / 60);
    ExpectNear(Position(model), {-2, 5, 0});
}

TEST_F(TutorialViewsTest, ScreenElementsArePlacedWhereTheyAreDrawn) {
    auto* canvasObject = world.CreateObject("Canvas");
    canvasObject->AddComponent<engine::UiCanvas>();
    auto* button = world.CreateObject("Button", canvasObject);
    button->AddComponent<engine::UiRect>()->Place({1, 0}, {200, 100}, {-150, 120});
    auto* hand = world.CreateObject("Hand", canvasObject);
    hand->AddComponent<engine::UiRect>()->Place({0.5f, 0.5f}, {80, 80});

    ASSERT_TRUE(TutorialPlacement::IsScreenElement(*button));
    Vec3 aim = TutorialPlacement::TargetPoint(*button, true);
    // A round trip: the hand is placed at the button's point, and its own point is then read back.
    // The two rects have different sizes and placements, so the match does not come from equal
    // layouts.
    TutorialPlacement::PlaceAt(*hand, aim);
    ExpectNear(TutorialPlacement::TargetPoint(*hand, true), aim, 0.05f);
    EXPECT_FALSE(TutorialPlacement::IsScreenElement(*canvasObject));
}

TEST_F(TutorialViewsTest, SwipeHandClosesOnlyInTheMiddleOfTheStroke) {
    auto* swipeObject = world.CreateObject("Swipe");
    world.BeginConstruction();
    auto* swipe = swipeObject->AddComponent<HandSwipeTutorialUI>();
    swipe->handTransform = world.CreateObject("Hand", swipeObject);
    swipe->openModel = world.CreateObject("Open", swipe->handTransform.Get());
    swipe->closeModel = world.CreateObject("Closed", swipe->handTransform.Get());
    swipe->point1 = At("P1", {0, 0, 0});
    swipe->point2 = At("P2", {10, 0, 0});
    world.EndConstruction();
    EXPECT_TRUE(swipe->openModel->ActiveSelf());
    EXPECT_FALSE(swipe->closeModel->ActiveSelf());

    int frames = 0;
    // Stops one frame short of a full stroke, which takes 64 frames of 1/64 s.
    for (int i = 1; i <= 63; ++i) {
        world.Step(1.0 / 64);
        float x = Position(swipe->handTransform.Get()).x;
        // The points lie at x = 0 and x = 10, so x / 10 is the progress along the path; x = 2
        // gives 0.2, where the hand closes. Using the position keeps the check independent of the
        // easing curve.
        float e = x / 10;
        bool closed = swipe->closeModel->ActiveSelf();
        EXPECT_EQ(closed, e >= 0.2f && e <= 0.8f) << e;
        // Exactly one of the two models is visible in each frame.
        EXPECT_NE(closed, swipe->openModel->ActiveSelf());
        frames += closed;
    }
    // Guards against a hand that never reaches the closing range, for which the checks in the loop
    // would all pass.
    EXPECT_GT(frames, 0);
    world.Step(1.0 / 64);  // the stroke ends and the next starts over
    EXPECT_FLOAT_EQ(swipe->Timer(), 0);
    world.Step(1.0 / 64);
    // At constant speed the hand would already be at 10 / 64, about 0.16, so this limit also
    // requires a slow start.
    EXPECT_LT(Position(swipe->handTransform.Get()).x, 0.1f);
}

TEST_F(TutorialViewsTest, TextPanelFadesInAndKeepsAnEarlierSpeaker) {
    world.BeginConstruction();
    auto* panelObject = world.CreateObject("Panel");
    auto* panel = panelObject->AddComponent<TutorialTextPanel>();
    panel->canvasGroup = panelObject->AddComponent<engine::UiGroup>();
    panel->content = world.CreateObject("Content", panelObject)->AddComponent<engine::UiLabel>();
    panel->speakerName = world.CreateObject("Name", panelObject)->AddComponent<engine::UiLabel>();
    panel->speakerImage = world.CreateObject("Face", panelObject)->AddComponent<engine::UiImage>();
    // With a linear fade the alpha follows time directly: half way at 0.25 s, and complete by 0.55
    // s.
    panel->ease = engine::Ease::Linear;
    world.EndConstruction();
    EXPECT_FALSE(panelObject->ActiveSelf());

    panel->SetPanel({"First", "Ada", "star"});
    EXPECT_TRUE(panelObject->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->canvasGroup->GetAlpha(), 0);
    world.StepSeconds(0.25);
    EXPECT_NEAR(panel->canvasGroup->GetAlpha(), 0.5f, 0.05f);
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(panel->canvasGroup->GetAlpha(), 1);

    // Both an empty name and one made only of spaces and tabs count as blank, so the earlier name
    // and picture stay while the text changes.
    for (const char* blank : {"", "  \t"}) {
        panel->SetPanel({"Next", blank, ""});
        EXPECT_EQ(panel->Content()->Text(), "Next");
        EXPECT_EQ(panel->speakerName->Text(), "Ada");
        EXPECT_EQ(panel->speakerImage->sprite, "star");
    }

    panelObject->SetActive(false);  // showing it again fades it in again
    panel->SetPanel({"Again", "", ""});
    EXPECT_FLOAT_EQ(panel->canvasGroup->GetAlpha(), 0);
}
