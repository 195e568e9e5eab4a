/*
 * Runs scene changes frame by frame in a small world and compares the exact order in which they
 * are announced, built and finished. Registered scene builders, event handlers and fader callbacks
 * append to one shared log, so a single vector comparison checks the order across them. The
 * fixture clears the static state of the bus, the fader and the scene functions around each test,
 * then builds a fader by hand whose cover can be inspected. Tests start a change either directly
 * or through a changer component, then step frames until the expected entry turns up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/events/RBuss.h"
#include "core/managers/SingletonExtension.h"
#include "core/scenes/CoverAnimator.h"
#include "core/scenes/FaderManager.h"
#include "core/scenes/KFader.h"
#include "core/scenes/KSceneChanger.h"
#include "core/scenes/KSceneManager.h"
#include "core/scenes/SceneChanger.h"
#include "core/scenes/SceneREvents.h"
#include "core/scenes/SceneStatic.h"
#include "engine/scene/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "tests/support/LogRecorder.h"

using namespace KivCore;
using Params = SceneStatic::SceneChangeParams;

namespace {

constexpr double kFrame = 0.125;

// Every scene of the game as an empty scene with a marker object; the
// transition scene holds the changer that moves on to the target. A fader
// that survives the loads records the cover's state.
class SceneStaticTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the subscriptions below, or it would remove them as well.
        RBuss::ClearSubs();
        SingletonExtension::RemoveAll();
        KFader::ResetProcessStateForTests();
        SceneStatic::ResetProcessStateForTests();
        // The lambda keeps the bare pointer, which is sound because it points at a string literal
        // that lives as long as the program.
        for (const char* name : {"LoadingScene", "Main Menu", "Game Scene"})
            engine::Scenes::Register(name, [this, name](engine::World& w) {
                w.CreateObject(std::string("in ") + name);
                log.push_back(std::string("built ") + name);
            });
        engine::Scenes::Register("TransitionScene", [this](engine::World& w) {
            log.push_back("built TransitionScene");
            auto* changer = w.CreateObject("changer")->AddComponent<KSceneChanger>();
            changer->useTransitionTarget = true;
            changer->changeAtStart = true;
            changer->isAsync = true;
        });
        RBuss::OnEvent<SceneREvents::SceneChangeStartedREvent>().Subscribe(
            [this](const auto& e) { log.push_back("started " + e.NewSceneName); });
        RBuss::OnEvent<SceneREvents::SceneChangeFinishedREvent>().Subscribe(
            [this](const auto& e) { log.push_back("finished " + e.NewSceneName); });
        MakeFader();
    }
    // Runs while the world still exists, since members are destroyed only after TearDown. The bus
    // handlers capture this fixture, so they must not outlive it.
    void TearDown() override {
        RBuss::ClearSubs();
        KFader::ResetProcessStateForTests();
        FaderManager::Instance.Reset();
        SingletonExtension::RemoveAll();
        SceneStatic::ResetProcessStateForTests();
    }
    void MakeFader() {
        // Builds the fader as a root with the cover below it, and an image below the cover as the
        // only layer. The root is marked to survive loads because a replacing load would otherwise
        // take the cover away in the middle of a fade.
        engine::SceneObject* root = world.CreateObject("FaderManager");
        root->SetSurvivesSceneLoads();
        auto* manager = root->AddComponent<FaderManager>();
        cover = world.CreateObject("FaderCover", root);
        cover->AddComponent<engine::UiCanvas>();
        auto* animator = cover->AddComponent<CoverAnimator>();
        image = world.CreateObject("image", cover)->AddComponent<engine::UiImage>();
        animator->layers.push_back({image, 1});
        manager->faderAnimator = animator;
        manager->faderRoot = cover;
        // The cover starts hidden, so a test that finds it active knows a fade has begun. KAwake
        // is called by hand, after the fields it may need are filled in.
        cover->SetActive(false);
        manager->KAwake();
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    // Needs full opacity as well as an active cover: a fade that is half-way in has an active
    // cover but does not count.
    bool Covered() const { return cover->ActiveSelf() && image->GetAlpha() == 1; }
    void Frames(int n) { world.StepFrames(n, kFrame); }
    // Frames until the log holds `entry`; how many it took, or -1.
    int FramesUntil(const std::string& entry, int limit = 40) {
        // Steps a frame before looking, so an entry that is already in the log gives 1, not 0. The
        // whole log is searched, not only new entries. The default limit of 40 frames is 5 s of
        // world time.
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (std::find(log.begin(), log.end(), entry) != log.end()) return i;
        }
        return -1;
    }

    engine::World world;
    engine::SceneObject* cover = nullptr;
    engine::UiImage* image = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(SceneStaticTest, SceneNamesByEnum) {
    struct Case {
        SceneEnums scene;
        const char* name;
    };
    // The last case lies outside the enum and gives an empty name. That is why the failure
    // messages tested further down read "scene change to ''" for such values.
    const Case cases[] = {{SceneEnums::LoadingScene, "LoadingScene"},
                          {SceneEnums::LobbyScene, "Main Menu"},
                          {SceneEnums::TransitionScene, "TransitionScene"},
                          {SceneEnums::GameScene, "Game Scene"},
                          {static_cast<SceneEnums>(4), ""}};
    for (const Case& c : cases) EXPECT_EQ(SceneStatic::GetSceneName(c.scene), c.name);
    EXPECT_STREQ(SceneStatic::LobbyScene, "Main Menu");
    // The target has a defined value even before a transition was asked for.
    EXPECT_EQ(SceneStatic::TransitionTarget, SceneEnums::LoadingScene);
}

TEST_F(SceneStaticTest, ChangeSceneAnnouncesBothEndsInTheSameCall) {
    // Called between frames, so the scene is built inside the call and no frame needs to be
    // stepped. A change asked for during a frame behaves differently, as the test of the full fade
    // shows.
    SceneStatic::ChangeScene(SceneEnums::LobbyScene);
    EXPECT_EQ(log, (std::vector<std::string>{"started Main Menu", "built Main Menu", "finished Main Menu"}));
    EXPECT_TRUE(SceneStatic::CheckActiveScene("Main Menu"));
    EXPECT_TRUE(SceneStatic::CheckActiveScene(SceneEnums::LobbyScene));
    EXPECT_FALSE(SceneStatic::CheckActiveScene(SceneEnums::GameScene));
    EXPECT_NE(world.FindObject("in Main Menu"), nullptr);
    EXPECT_NE(world.FindObject("FaderManager"), nullptr);  // survives the load
}

TEST_F(SceneStaticTest, ChangeSceneAsyncFinishesAfterTheLoadWithTheCallbackFirst) {
    Params params;
    params.onSceneChangedAction = Note("changed");
    auto load = SceneStatic::ChangeSceneAsync("Game Scene", params);
    ASSERT_NE(load, nullptr);
    // Only the start is announced by the call itself; building waits for later frames.
    EXPECT_EQ(log, std::vector<std::string>{"started Game Scene"});
    Frames(1);
    EXPECT_EQ(log.size(), 1u);  // still loading
    EXPECT_GT(FramesUntil("finished Game Scene"), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"started Game Scene", "built Game Scene", "changed",
                                             "finished Game Scene"}));
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(SceneStatic::CheckActiveScene(SceneEnums::GameScene));
}

TEST_F(SceneStaticTest, AChangeToASceneThatDoesNotExistIsReportedAndAnnouncesNothing) {
    struct Case {
        const char* what;
        std::function<bool()> change;
        const char* error;
    };
    // The asynchronous variants return a load object instead of a bool, so they are compared with
    // nullptr to fit the same signature. A failed change gives false in all four cases.
    const Case cases[] = {
        {"by name", [] { return SceneStatic::ChangeScene("No Such Scene"); },
         "scene change to 'No Such Scene' failed: no such scene"},
        {"by a value outside the enum", [] { return SceneStatic::ChangeScene(static_cast<SceneEnums>(9)); },
         "scene change to '' failed: no such scene"},
        {"async by name", [] { return SceneStatic::ChangeSceneAsync("No Such Scene") != nullptr; },
         "scene change to 'No Such Scene' failed: no such scene"},
        {"async by a value outside the enum",
         [] { return SceneStatic::ChangeSceneAsync(static_cast<SceneEnums>(9)) != nullptr; },
         "scene change to '' failed: no such scene"},
    };
    for (const Case& c : cases) {
        // Created anew for each case, so a message from an earlier case cannot satisfy the check.
        testsupport::LogRecorder errors;
        EXPECT_FALSE(c.change()) << c.what;
        EXPECT_TRUE(errors.Contains(c.error)) << c.what;
        // Gives an asynchronous change 1.25 s in which a wrong announcement could still arrive.
        Frames(10);
        // The message is evaluated only when the check fails, and then the log has at least one
        // entry, so front() is valid.
        EXPECT_TRUE(log.empty()) << c.what << ": " << log.front();
        log.clear();
    }
}

TEST_F(SceneStaticTest, TransitionLoadsTheTransitionSceneWhichMovesOnToTheTarget) {
    // Only the first change is requested here. The second comes from the changer in the transition
    // scene, which reads the target because useTransitionTarget is set.
    SceneStatic::ChangeSceneAsyncWithTransition(SceneEnums::GameScene);
    EXPECT_EQ(SceneStatic::TransitionTarget, SceneEnums::GameScene);
    EXPECT_GT(FramesUntil("finished Game Scene"), 0);
    // The transition scene's changer starts on the scene's first frame, which
    // comes before the routine that announces the finished load.
    EXPECT_EQ(log, (std::vector<std::string>{"started TransitionScene", "built TransitionScene",
                                             "started Game Scene", "finished TransitionScene",
                                             "built Game Scene", "finished Game Scene"}));
    EXPECT_EQ(SceneStatic::TransitionTarget, SceneEnums::GameScene);  // kept afterwards
}

TEST_F(SceneStaticTest, ChangersReportProgressUntilTheLoadIsDone) {
    // Both changer classes must behave alike, so the same checks run on each; only the component
    // type differs.
    for (bool older : {false, true}) {
        SCOPED_TRACE(older ? "SceneChanger" : "KSceneChanger");
        std::vector<float> progress;
        // Holds a reference to a vector local to this pass, so the reports have to end before the
        // pass does. The eight frames below are enough for the load to finish.
        auto report = [&progress](float p) { progress.push_back(p); };
        engine::SceneObject* o = world.CreateObject("changer");
        if (older) {
            auto* c = o->AddComponent<SceneChanger>();
            c->targetScene = SceneEnums::LobbyScene;
            c->isAsync = true;
            c->asyncProgressEvent.push_back(report);
            c->ChangeScene();
        } else {
            auto* c = o->AddComponent<KSceneChanger>();
            c->targetScene = SceneEnums::LobbyScene;
            c->isAsync = true;
            c->asyncProgressEvent.push_back(report);
            c->ChangeScene();
        }
        Frames(8);
        // At once, then every frame while loading (0.3 a frame, held at 0.9 for
        // one frame before activation); the final 1 is never sent.
        ASSERT_FALSE(progress.empty());
        EXPECT_EQ(progress.front(), 0);
        EXPECT_LT(progress.back(), 1);
        // Equal neighbours are allowed, so a value held for a frame does not fail the check.
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_TRUE(SceneStatic::CheckActiveScene(SceneEnums::LobbyScene));
        log.clear();
    }
}

TEST_F(SceneStaticTest, SynchronousChangerWithFaderStillLoadsAsynchronouslyUnderTheDefaultFade) {
    // isAsync is left at its default here; the fader alone is enough to make the load run over
    // several frames.
    auto* changer = world.CreateObject("changer")->AddComponent<KSceneChanger>();
    changer->targetScene = SceneEnums::GameScene;
    changer->useFader = true;
    changer->changeAtStart = true;
    Frames(1);  // first frame: instant cover, the load starts
    EXPECT_TRUE(Covered());
    EXPECT_EQ(log, std::vector<std::string>{"started Game Scene"});
    int loadFrames = FramesUntil("finished Game Scene");
    // More than one further frame shows that the load was not done in a single step.
    ASSERT_GT(loadFrames, 1);
    EXPECT_TRUE(cover->ActiveSelf());
    // Revealed over 1 s from the load's completion.
    Frames(7);
    // Seven frames are 0.875 s of the 1 s reveal, so the cover is still partly visible; the eighth
    // completes the second and hides it.
    EXPECT_TRUE(cover->ActiveSelf());
    EXPECT_GT(image->GetAlpha(), 0);
    Frames(1);
    EXPECT_FALSE(cover->ActiveSelf());
}

TEST_F(SceneStaticTest, FaderParametersWithoutBothDurationsAreReplacedWhole) {
    // The second duration is 0, which is enough to discard the first one too, along with both
    // callbacks. Neither note may therefore appear in the log.
    KFader::FaderParams fader(0.3f, 0);
    fader.fadeInFinishedAction = Note("own fade-in callback");
    fader.fadeOutFinishedAction = Note("own fade-out callback");
    SceneStatic::ChangeSceneAsyncWithFader(SceneEnums::LobbyScene, fader);
    Frames(1);
    EXPECT_TRUE(Covered());  // the default fade-in is instant, not 0.3 s
    // 3.75 s, ample time for the load and the 1 s default reveal.
    Frames(30);
    EXPECT_FALSE(cover->ActiveSelf());
    EXPECT_EQ(log, (std::vector<std::string>{"started Main Menu", "built Main Menu", "finished Main Menu"}));
}

TEST_F(SceneStaticTest, AsyncFaderWithOwnDurationsCoversLoadsAndReveals) {
    // Each fade takes two frames, so after the first frame the image is half opaque.
    KFader::FaderParams fader(0.25f, 0.25f);
    fader.fadeInFinishedAction = Note("covered");
    fader.fadeOutFinishedAction = Note("revealed");
    // If this wait were honoured, 10 s would outlast the 5 s limit of FramesUntil, which would
    // return -1 and fail the test.
    fader.waitDuration = 10;  // plays no part here
    SceneStatic::ChangeSceneAsyncWithFader("Main Menu", fader);
    Frames(1);
    EXPECT_FALSE(Covered());  // half-way in
    EXPECT_GT(FramesUntil("revealed"), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"covered", "started Main Menu", "built Main Menu",
                                             "finished Main Menu", "revealed"}));
    EXPECT_FALSE(cover->ActiveSelf());
}

TEST_F(SceneStaticTest, AFadedChangeToASceneThatCannotLoadDoesNotLeaveTheScreenCovered) {
    testsupport::LogRecorder errors;
    SceneStatic::ChangeSceneAsyncWithFader("No Such Scene", KFader::FaderParams::Default());
    // The cover goes up before the load is tried, so the failure has to be followed by a reveal.
    // Without one the player would be left behind a solid cover.
    Frames(1);
    EXPECT_TRUE(cover->ActiveSelf());
    Frames(9);
    EXPECT_FALSE(cover->ActiveSelf());
    EXPECT_TRUE(errors.Contains("scene change to 'No Such Scene' failed: no such scene"));
}

TEST_F(SceneStaticTest, ChangeSceneWithFaderByNameRunsTheFullFadeAsGiven) {
    KFader::FaderParams fader(0.25f, 0.25f);
    // Unlike the asynchronous variant, this path does honour the wait, and reports its end between
    // the scene change and the reveal.
    fader.waitDuration = 0.25f;
    fader.fadeInFinishedAction = Note("covered");
    fader.waitFinishedAction = Note("waited");
    fader.fadeOutFinishedAction = Note("revealed");
    SceneStatic::ChangeSceneWithFader("Game Scene", fader);
    // Exactly the 0.25 s of the fade-in, so the scene change falls in the second frame.
    Frames(2);
    // Asked for during a frame, the scene is built at the end of that frame.
    EXPECT_EQ(log, (std::vector<std::string>{"covered", "started Game Scene", "finished Game Scene",
                                             "built Game Scene"}));
    EXPECT_GT(FramesUntil("revealed"), 0);
    // Four entries from the two frames above, then the end of the wait and the end of the reveal.
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(log[4], "waited");
    EXPECT_TRUE(SceneStatic::CheckActiveScene("Game Scene"));
}

TEST_F(SceneStaticTest, AnAdditiveLoadKeepsTheOpenScenesObjectsAndAReplaceClosesThemAll) {
    // Replaces whatever was open and makes this the active scene; the two additive loads then
    // stack on it, one synchronous and one not.
    SceneStatic::ChangeScene("Game Scene");
    ASSERT_TRUE(SceneStatic::ChangeScene("Main Menu", Params(LoadSceneMode::Additive)));
    auto load = SceneStatic::ChangeSceneAsync("LoadingScene", Params(LoadSceneMode::Additive));
    ASSERT_NE(load, nullptr);
    EXPECT_GT(FramesUntil("finished LoadingScene"), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"started Game Scene", "built Game Scene", "finished Game Scene",
                                             "started Main Menu", "built Main Menu", "finished Main Menu",
                                             "started LoadingScene", "built LoadingScene",
                                             "finished LoadingScene"}));
    for (const char* marker : {"in Game Scene", "in Main Menu", "in LoadingScene"})
        EXPECT_NE(world.FindObject(marker), nullptr) << marker;
    ASSERT_EQ(world.OpenScenes().size(), 4u);  // the persistent scene and the three
    EXPECT_EQ(world.FindObject("in Main Menu")->GetScene()->Name(), "Main Menu");
    // The scene that was active stays active; what is made later goes there.
    EXPECT_TRUE(SceneStatic::CheckActiveScene("Game Scene"));
    EXPECT_EQ(world.CreateObject("later")->GetScene()->Name(), "Game Scene");

    // Without parameters the change replaces. The earlier Main Menu is closed too, and a new one
    // is built, which leaves that scene and the persistent one.
    SceneStatic::ChangeScene("Main Menu");
    EXPECT_EQ(world.OpenScenes().size(), 2u);
    EXPECT_EQ(world.FindObject("in Game Scene"), nullptr);
    EXPECT_EQ(world.FindObject("in LoadingScene"), nullptr);
    EXPECT_NE(world.FindObject("in Main Menu"), nullptr);
    EXPECT_NE(world.FindObject("FaderManager"), nullptr) << "what survives loads stays";
}

TEST_F(SceneStaticTest, SceneManagerRegistersItsInstance) {
    auto* manager = world.CreateObject("scenes")->AddComponent<KSceneManager>();
    // Called by hand because no frame is stepped in this test.
    manager->KAwake();
    EXPECT_EQ(KSceneManager::Instance, manager);
    // The instance is static, and TearDown resets only the FaderManager one by name; the manager
    // itself goes away with the world.
    KSceneManager::Instance.Reset();
}
