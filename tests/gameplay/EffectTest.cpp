/*
 * Checks the helpers around the main game: timed and pooled particles, confetti, a blinking light,
 * movement limits, an on-screen log and a trigger that destroys what enters it. Tests register
 * small templates by name, put the components on fresh objects and step the world to moments just
 * before and just after a deadline. Effects that answer upgrades are driven by publishing the
 * click message on RBuss, with no real button press.
 */
#include <gtest/gtest.h>

#include "core/events/RBuss.h"
#include "core/update/UpdateManager.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/effects/ConfettiController.h"
#include "gameplay/effects/FX_UILight.h"
#include "gameplay/effects/GeneralDestroyer.h"
#include "gameplay/effects/InGameConsole.h"
#include "gameplay/effects/Movement.h"
#include "gameplay/effects/ParticleManager.h"
#include "gameplay/effects/PooledEffect.h"
#include "gameplay/shooters/ShooterUpgradeButtonREvents.h"
#include "gameplay/stage/StageHook.h"
#include "gameplay/upgrades/ShooterUpgradeButton.h"
#include "services/pools/TemplatePools.h"
#include "tests/gameplay/ShooterFixture.h"

using namespace Project;

namespace {

constexpr const char* kSpark = "TestSpark";

class EffectTest : public shootertest::ShooterFixture {
protected:
    void SetUp() override {
        ShooterFixture::SetUp();
        engine::Templates::Register(kSpark, [](engine::World& w, engine::SceneObject* parent) {
            return w.CreateObject(kSpark, parent);
        });
    }
    // Counts sparks among the scene's root objects only, so one created under a parent is not
    // included. Objects already being destroyed are skipped, because they can still be listed for
    // a while.
    int Sparks() {
        int n = 0;
        for (auto& root : world.ActiveScene().Roots())
            if (root->Name() == kSpark && !root->IsDestroying()) ++n;
        return n;
    }
    void Click(const std::string& id) {
        // The button carries nothing but its id, which is what the listeners have to tell one
        // upgrade from another.
        auto* button = world.CreateObject("Upgrade")->AddComponent<ShooterUpgradeButton>();
        button->id = id;
        KivCore::RBuss::Publish(ShooterUpgradeButtonREvents::UpgradeButtonClickedREvent(button));
    }
};

TEST_F(EffectTest, ParticleIsPlacedUnderItsParentAndRemovedAfterItsLifetime) {
    auto* manager = managers->AddComponent<ParticleManager>();
    manager->KAwake();
    EXPECT_EQ(ParticleManager::instance.Get(), manager);
    engine::SceneObject* parent = world.CreateObject("Body");
    parent->GetTransform().SetPosition({1, 1, 0});
    // The position is meant in world space: with the parent at y 1 the spark must stand at y 3,
    // where a local reading would give 4.
    engine::SceneObject* spark = manager->ShootParticle(kSpark, {2, 3, 0}, 0.2f, parent);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->Parent(), parent);
    EXPECT_NEAR(spark->GetTransform().Position().y, 3.0f, 1e-5f);
    engine::Ref<engine::SceneObject> ref(spark);
    // The lifetime is 0.2 seconds, so the spark is alive at 0.15 and gone at 0.25. The Ref turns
    // empty on destruction, which a raw pointer could not show.
    world.StepSeconds(0.15);
    EXPECT_TRUE(ref);
    world.StepSeconds(0.1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(manager->ShootParticle("", {}, 1, nullptr), nullptr);
}

TEST_F(EffectTest, PooledParticleGoesBackAfterItsLifetimeAndGrowsAgainWhenReused) {
    engine::Templates::Register("EffectTest.Ring", [](engine::World& w, engine::SceneObject* parent) {
        engine::SceneObject* o = w.CreateObject("Ring", parent);
        // The effect grows to scale 2 within 0.2 seconds, which is shorter than the 0.3 seconds
        // the particle lives. It is therefore fully grown at 0.25 and back in the pool at 0.35.
        o->AddComponent<PooledEffect>(2.0f, 0.2f);
        return o;
    });
    auto* manager = managers->AddComponent<ParticleManager>();
    manager->KAwake();
    engine::SceneObject* ring = manager->ShootParticle("EffectTest.Ring", {2, 3, 0}, 0.3f, nullptr);
    ASSERT_NE(ring, nullptr);
    world.StepSeconds(0.25);
    EXPECT_NEAR(ring->GetTransform().LocalScale().x, 2.0f, 1e-4f);
    world.StepSeconds(0.1);
    // Going back to the pool means switched off but not destroyed, so the pointer stays valid for
    // the comparison below.
    EXPECT_FALSE(ring->ActiveInHierarchy());
    EXPECT_FALSE(ring->IsDestroying());
    EXPECT_EQ(world.Get<KivExtras::TemplatePools<PooledEffect>>().PooledCount("EffectTest.Ring"), 1);

    // The second shot takes the pooled object. Its scale must start from one again, or it would
    // appear at the size it had reached the first time.
    engine::SceneObject* again = manager->ShootParticle("EffectTest.Ring", {-1, 0, 0}, 0.3f, nullptr);
    EXPECT_EQ(again, ring);
    EXPECT_TRUE(again->ActiveInHierarchy());
    EXPECT_EQ(again->GetTransform().LocalScale(), engine::Vec3::One());
    EXPECT_NEAR(again->GetTransform().Position().x, -1.0f, 1e-5f);
    world.StepSeconds(0.25);
    EXPECT_NEAR(again->GetTransform().LocalScale().x, 2.0f, 1e-4f);
    world.StepSeconds(0.1);
    EXPECT_FALSE(again->ActiveInHierarchy());
}

TEST_F(EffectTest, StageConfettiWaitsATenthAndWithoutATemplateLetsTheChangeGoOn) {
    auto* confetti = world.CreateObject("Confetti")->AddComponent<ConfettiController>();
    auto routine = [&] {
        world.Get<engine::RoutineSystem>().Start(ConfettiController::StageChangeStartFunc(confetti));
    };
    // With no template set there is nothing to wait for, and the routine ends inside Start without
    // needing a frame.
    routine();
    EXPECT_EQ(world.Get<engine::RoutineSystem>().RunningCount(), 0);  // done at once
    confetti->confettiTemplate = kSpark;
    routine();
    // The wait is a tenth of a second: no spark at 0.05, one at 0.15, and it has been removed
    // again by 2.25.
    world.StepSeconds(0.05);
    EXPECT_EQ(Sparks(), 0);
    world.StepSeconds(0.1);
    EXPECT_EQ(Sparks(), 1);
    world.StepSeconds(2.1);
    EXPECT_EQ(Sparks(), 0);
}

TEST_F(EffectTest, OnlyTheirOwnUpgradeStartsTheFlashAndTheCollectorParticle) {
    auto* flash = world.CreateObject("Flash")->AddComponent<ConfettiController>();
    flash->particleType = ConfettiController::ParticleType::fireRate;
    engine::SceneObject* glow = world.CreateObject("Glow");
    // Switched off beforehand, so that its becoming active can only come from the flash.
    glow->SetActive(false);
    flash->fireRateParticles.emplace_back(glow);
    auto* spark = world.CreateObject("Spark")->AddComponent<ConfettiController>();
    spark->particleType = ConfettiController::ParticleType::collector;
    spark->confettiTemplate = kSpark;
    world.Step(1.0 / 60);

    // This id belongs to neither controller. Each of the next two clicks must wake just one of
    // them, which is why the spark count is checked beside the glow.
    Click("upgrade_addShooter");
    EXPECT_FALSE(glow->ActiveSelf());
    EXPECT_EQ(Sparks(), 0);
    Click("upgrade_firerate");
    EXPECT_TRUE(glow->ActiveSelf());
    EXPECT_EQ(Sparks(), 0);
    world.StepSeconds(1.05);
    EXPECT_FALSE(glow->ActiveSelf());
    Click("upgrade_collectorLevel");  // with no stage in play it still flies
    EXPECT_EQ(Sparks(), 1);
}

TEST_F(EffectTest, LightNeverBlinksBeforeItsShortestWait) {
    auto* light = world.CreateObject("Light")->AddComponent<FX_UILight>();
    auto* animator = light->Owner().AddComponent<LightAnimator>();
    light->animator = animator;
    // The wait is already drawn when AddComponent returns. It differs from run to run, so the
    // checks are placed outside its range: 4.9 seconds is below the least wait of 5, and 4.9 +
    // 10.2 = 15.1 is beyond the longest of 15.
    EXPECT_GE(light->_targetTime, 5.0f);
    EXPECT_LE(light->_targetTime, 15.0f);
    world.StepSeconds(4.9);
    EXPECT_EQ(animator->triggerCount, 0);
    world.StepSeconds(10.2);
    EXPECT_GE(animator->triggerCount, 1);  // the first wait has ended by 15 s
}

TEST_F(EffectTest, BoundariesPullTheObjectBackOnEachAxisAlone) {
    struct Case {
        engine::Vec3 at;
        engine::Vec3 end;
    };
    // The limits are 2.75 sideways and 2 up or down. A start of (3, -2.5) ends at (2.75, -2), each
    // axis cut to its own limit with its sign kept, and the object at the origin does not move.
    const Case cases[] = {
        {{3, -2.5f, 0}, {2.75f, -2, 0}}, {{0, 0, 0}, {0, 0, 0}}, {{-4, 3, 0}, {-2.75f, 2, 0}}};
    for (const Case& c : cases) {
        auto* mover = world.CreateObject("Mover")->AddComponent<Movement>();
        mover->GetTransform().SetPosition(c.at);
        mover->SetBoundaries();
        // A correction tween runs only for an object out of bounds. Comparing x is enough here,
        // because in these cases x and y leave the bounds together.
        EXPECT_EQ(world.Get<engine::TweenSystem>().IsTweening(mover->CorrectionId()), c.at.x != c.end.x);
        world.StepSeconds(0.25);
        EXPECT_NEAR(mover->GetTransform().Position().x, c.end.x, 1e-4f);
        EXPECT_NEAR(mover->GetTransform().Position().y, c.end.y, 1e-4f);
    }
}

TEST_F(EffectTest, ConsoleColoursEachLogTypeAndKeepsAtMostMaxLines) {
    engine::Templates::Register("TestRow", [](engine::World& w, engine::SceneObject* parent) {
        engine::SceneObject* row = w.CreateObject("Row", parent);
        row->AddComponent<engine::UiRect>();
        row->AddComponent<engine::UiLabel>();
        return row;
    });
    auto* console = world.CreateObject("Console")->AddComponent<InGameConsole>();
    engine::SceneObject* holder = world.CreateObject("Content", &console->Owner());
    holder->AddComponent<engine::UiRect>();
    console->ContentHolder = holder;
    console->TextRowTemplate = "TestRow";
    console->maxLines = 2;
    engine::Log::Warning("low on coins");
    ASSERT_EQ(console->_logs.size(), 1u);
    EXPECT_EQ(console->_logs.back(), "<color=yellow>low on coins</color>");
    EXPECT_EQ(holder->Children().front()->GetComponent<engine::UiLabel>()->Text(), console->_logs.back());
    // Called directly to deliver an exception with a stack text; only the message goes into the
    // stored line.
    console->OnLogMessage("boom", "at Main()", InGameConsole::LogType::Exception);
    EXPECT_EQ(console->_logs.back(), "<color=magenta>boom</color>");
    // The third message exceeds maxLines of 2, so the oldest line, the yellow warning, drops out
    // at the front.
    engine::Log::Error("broken");
    EXPECT_EQ(console->_logs,
              (std::deque<std::string>{"<color=magenta>boom</color>", "<color=red>broken</color>"}));
    console->Owner().SetActive(false);
    engine::Log::Info("unheard");
    EXPECT_EQ(console->_logs.size(), 2u);
}

TEST_F(EffectTest, DestroyerRemovesWhateverEntersIt) {
    engine::SceneObject* pit = world.CreateObject("Pit");
    pit->layer = BoardPieces::kBoardLayer;
    // A trigger reports contact without stopping the ball, which starts one unit above the pit's
    // centre and has a second to fall into it.
    pit->AddComponent<engine::BoxCollider>(engine::Vec2{4, 1})->SetTrigger(true);
    pit->AddComponent<GeneralDestroyer>();
    BallBase* ball = balls.GetSpawnedBall(0);
    ball->Owner().SetActive(true);
    ball->GetTransform().SetPosition({0, 1, 0});
    engine::Ref<BallBase> ref(ball);
    world.StepSeconds(1);
    EXPECT_FALSE(ref);
}

}  // namespace
