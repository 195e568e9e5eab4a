/*
 * Runs screen fades against a real World in fixed steps of 0.125 s and checks the cover's state,
 * its alpha, and the order and times of the callbacks. The static KFader calls find the cover
 * through the FaderManager that the fixture builds, so static state is cleared before and after
 * each fixture test. A full fade goes through fade-in, wait and fade-out, with one callback after
 * each stage. The final test needs no fixture and drives a bare CoverAnimator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/managers/SingletonExtension.h"
#include "core/scenes/CoverAnimator.h"
#include "core/scenes/FaderManager.h"
#include "core/scenes/KFader.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

using namespace KivCore;
using Params = KFader::FaderParams;

namespace {

constexpr double kFrame = 0.125;  // exact in binary, so frame sums land on the times

// A fader as the game builds it: the manager, a cover canvas with two layers
// (fader types 0 and 1), hidden at first.
class FaderTest : public ::testing::Test {
protected:
    // The order matters: old static state goes first, then the objects are built and wired, and
    // KAwake comes last, when the manager already has its animator and root.
    void SetUp() override {
        SingletonExtension::RemoveAll();
        KFader::ResetProcessStateForTests();
        engine::SceneObject* root = world.CreateObject("FaderManager");
        manager = root->AddComponent<FaderManager>();
        cover = world.CreateObject("FaderCover", root);
        cover->AddComponent<engine::UiCanvas>()->sortOrder = 30000;
        animator = cover->AddComponent<CoverAnimator>();
        for (int i = 0; i < 2; ++i) {
            engine::SceneObject* o = world.CreateObject("layer", cover);
            o->AddComponent<engine::UiRect>()->Stretch();
            images[i] = o->AddComponent<engine::UiImage>();
            animator->layers.push_back({images[i], 0});
        }
        manager->faderAnimator = animator;
        manager->faderRoot = cover;
        cover->SetActive(false);
        manager->KAwake();
    }
    // Runs before the fixture's members are destroyed, so the static references are dropped while
    // the world they point into still exists.
    void TearDown() override {
        KFader::ResetProcessStateForTests();
        FaderManager::Instance.Reset();
        SingletonExtension::RemoveAll();
    }

    // Callbacks that note when they ran (unscaled seconds).
    Params Recorded(float in, float wait, float out, std::string tag = "") {
        // The two-argument constructor covers only the fade durations, so the wait is set
        // separately.
        Params p(in, out);
        p.waitDuration = wait;
        p.fadeInFinishedAction = Note(tag + "in");
        p.waitFinishedAction = Note(tag + "wait");
        p.fadeOutFinishedAction = Note(tag + "out");
        return p;
    }
    // The text is captured by value because the callback runs long after this call returns. Both
    // vectors grow together, so times[i] belongs to calls[i].
    std::function<void()> Note(std::string what) {
        return [this, what] {
            calls.push_back(what);
            times.push_back(world.GetTime().UnscaledNow());
        };
    }
    void Frames(int n) { world.StepFrames(n, kFrame); }
    // Reads layer 0, the one shown for FaderTypes::Default.
    float Alpha() const { return images[0]->GetAlpha(); }

    engine::World world;
    FaderManager* manager = nullptr;
    engine::SceneObject* cover = nullptr;
    CoverAnimator* animator = nullptr;
    engine::UiImage* images[2] = {};
    std::vector<std::string> calls;
    std::vector<double> times;
};

}  // namespace

TEST_F(FaderTest, DefaultParametersCoverAtOnceHoldAndReveal) {
    // The two ways of building parameters differ in the wait: Default() holds the cover for half a
    // second, while the constructor leaves no hold.
    Params d = Params::Default();
    EXPECT_EQ(d.fadeInDuration, 0);
    EXPECT_EQ(d.fadeOutDuration, 1);
    EXPECT_EQ(d.waitDuration, 0.5f);
    EXPECT_FALSE(d.fadeInFinishedAction || d.waitFinishedAction || d.fadeOutFinishedAction);
    Params two(0.3f, 0.7f);
    EXPECT_EQ(two.waitDuration, 0);
    EXPECT_EQ(two.fadeInType, FaderTypes::Default);
    EXPECT_EQ(two.fadeOutType, FaderTypes::Default);
}

TEST_F(FaderTest, FullFadeRunsInOrderOnUnscaledTimeAndHidesTheCoverAtTheEnd) {
    world.GetTime().SetScale(0);  // a paused game still fades
    // In frames this is 4 in, 2 held and 4 out. The steps below add up to the same ten: 1 + 3 + 2
    // + 4.
    KFader::Fade(FaderTypes::Default, Recorded(0.5f, 0.25f, 0.5f));
    EXPECT_TRUE(KFader::RunningFade().IsActive());
    Frames(1);
    EXPECT_TRUE(cover->ActiveSelf());
    EXPECT_EQ(animator->CurrentState(), CoverAnimator::State::FadingIn);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    Frames(3);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Frames(2);  // 0.75 s: the wait is over, the fade-out has begun
    EXPECT_EQ(animator->CurrentState(), CoverAnimator::State::FadingOut);
    Frames(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"in", "wait", "out"}));
    EXPECT_NEAR(times[0], 0.5, 1e-9);
    EXPECT_NEAR(times[1], 0.75, 1e-9);
    EXPECT_NEAR(times[2], 1.25, 1e-9);
    EXPECT_FALSE(cover->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // The handle must go inactive once the fade ends, not only when another fade replaces it.
    EXPECT_FALSE(KFader::RunningFade().IsActive());
}

TEST_F(FaderTest, ANewFadeKillsTheRunningOneWithoutItsRemainingCallbacks) {
    KFader::Fade(FaderTypes::Default, Recorded(0, 1, 0.5f, "first-"));
    Frames(2);  // in the first fade's wait
    ASSERT_EQ(calls, std::vector<std::string>{"first-in"});
    KFader::Fade(FaderTypes::Default, Recorded(0.25f, 0, 0.25f, "second-"));
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), CoverAnimator::State::FadingIn);  // starts from its own fade-in
    EXPECT_TRUE(cover->ActiveSelf());
    // Left alive, the first fade would end its wait at 1 s and its fade-out at 1.5 s. The test
    // runs to 2.875 s, so a surviving callback would show up in the list.
    Frames(20);
    EXPECT_EQ(calls, (std::vector<std::string>{"first-in", "second-in", "second-wait", "second-out"}));
    EXPECT_FALSE(cover->ActiveSelf());
}

TEST_F(FaderTest, InstantFadeInCoversAndCallsBackInTheFrameItIsAskedFor) {
    struct Asker : engine::Component {
        std::function<void()> ask;
        void OnFrame() override {
            // exchange empties ask before calling it, so the request is made in one frame only.
            if (ask) std::exchange(ask, nullptr)();
        }
    };
    auto* asker = world.CreateObject("asker")->AddComponent<Asker>();
    Frames(1);
    asker->ask = [this] { KFader::FadeIn(FaderTypes::Default, Recorded(0, 0, 0)); };
    Frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"in"});
    // The request is made in the second frame, at 0.25 s. The same time on the callback shows that
    // no extra frame passes in between.
    EXPECT_NEAR(times[0], 2 * kFrame, 1e-9);
    EXPECT_TRUE(cover->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Frames(10);
    EXPECT_TRUE(cover->ActiveSelf());  // a fade-in alone leaves the cover up
}

TEST_F(FaderTest, StandAloneFadesAreNotPartOfTheFullFade) {
    KFader::FadeOut(FaderTypes::Default, Recorded(0, 0, 1, "alone-"));
    KFader::Fade(FaderTypes::Default, Recorded(0, 0.25f, 0.25f));
    KFader::Fade(FaderTypes::Default, Recorded(0, 0.25f, 0.25f, "last-"));
    Frames(12);
    // Only Fade replaces an earlier Fade; the separate FadeOut runs on and ends at 1 s, after the
    // last fade is done at 0.5 s. The middle fade leaves no entry, not even for its zero-length
    // fade-in, because it is replaced before a frame runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"last-in", "last-wait", "last-out", "alone-out"}));
}

TEST_F(FaderTest, StartUpRevealHoldsForAQuarterSecondAndFadesForAnother) {
    manager->KStart();
    Frames(1);
    EXPECT_TRUE(cover->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Frames(1);  // 0.25 s: held
    EXPECT_FLOAT_EQ(Alpha(), 1);
    // At 0.375 s the reveal is halfway through its quarter second, so the alpha lies strictly
    // between the ends.
    Frames(1);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    EXPECT_TRUE(cover->ActiveSelf());
    Frames(1);  // 0.5 s in all
    EXPECT_FALSE(cover->ActiveSelf());
}

TEST_F(FaderTest, FaderLayerShowsOnlyTheLayerOfTheType) {
    // Turning layer 1 on first means the next call has to switch it off as well as switch layer 0
    // on.
    animator->SetLayerWeight(1, 1);
    manager->SetFaderLayer(FaderTypes::Default);
    EXPECT_EQ(animator->GetLayerWeight(0), 1);
    EXPECT_EQ(animator->GetLayerWeight(1), 0);
    manager->SetFaderLayer(static_cast<FaderTypes>(1));
    EXPECT_EQ(animator->GetLayerWeight(0), 0);
    EXPECT_EQ(animator->GetLayerWeight(1), 1);
    manager->SetFaderLayer(static_cast<FaderTypes>(7));  // no such layer: every layer off
    EXPECT_EQ(animator->GetLayerWeight(0), 0);
    EXPECT_EQ(animator->GetLayerWeight(1), 0);

    // All layers are off at this point, so the visible layer 0 shows that Fade selects the layer
    // itself. The first frame falls within the default half-second hold, when the alpha is full.
    KFader::Fade(FaderTypes::Default, Params::Default());
    Frames(1);
    EXPECT_FLOAT_EQ(images[0]->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(images[1]->GetAlpha(), 0);
}

TEST_F(FaderTest, WithoutAFaderManagerTheCallbacksStillRun) {
    world.Destroy(&manager->Owner());
    // Completes the removal before the fade is requested, so the lookup has to give null and not
    // the old manager.
    world.FlushDestroyed();
    EXPECT_EQ(KFader::FaderManager(), nullptr);
    KFader::Fade(FaderTypes::Default, Recorded(0.25f, 0.25f, 0.25f));
    // Eight frames make 1 s, enough for the three stages of 0.25 s each.
    Frames(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"in", "wait", "out"}));
}

TEST(CoverAnimatorTest, HashesAreStableAndParametersKeptByHash) {
    EXPECT_EQ(CoverAnimator::StringToHash("FadeIn"), KFader::FadeInAnimKey);
    EXPECT_NE(KFader::FadeInAnimKey, KFader::FadeOutAnimKey);
    EXPECT_NE(KFader::FadeOutAnimKey, KFader::MotionKey);
    CoverAnimator animator;
    EXPECT_EQ(animator.GetFloat(KFader::MotionKey), 0);
    animator.SetFloat(KFader::MotionKey, 0.25f);
    EXPECT_EQ(animator.CoverAlpha(), 0);  // idle: nothing shown
    animator.SetTrigger(KFader::FadeInAnimKey);
    EXPECT_EQ(animator.CoverAlpha(), 0.25f);
    animator.SetTrigger(KFader::FadeOutAnimKey);
    // The same motion value is read in reverse while fading out: 1 - 0.25 = 0.75.
    EXPECT_EQ(animator.CoverAlpha(), 0.75f);
    animator.SetTrigger(CoverAnimator::StringToHash("Unknown"));
    // A trigger with an unknown hash is ignored and leaves the current state in place.
    EXPECT_EQ(animator.CurrentState(), CoverAnimator::State::FadingOut);
}
