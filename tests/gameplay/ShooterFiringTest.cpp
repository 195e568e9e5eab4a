/*
 * Checks when shooters fire, how many balls they launch and which balls are empowered. A shooter
 * is placed on a slot with chosen stats; some tests step the world so that its timer fires, others
 * call Shoot directly to leave the timer out. Results are read from the balls on the board.
 * Bonuses and the interaction lock are static and act on shooters from outside, so a bonus is set
 * before the shooter starts to fire.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenSystem.h"
#include "gameplay/effects/ParticleManager.h"
#include "gameplay/shooters/ShooterPieces.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "gameplay/stage/StageREvents.h"
#include "tests/gameplay/ShooterFixture.h"

using namespace Project;
using shootertest::Stats;

namespace {

class ShooterFiringTest : public shootertest::ShooterFixture {
protected:
    // One shooter with these stats on the first active slot (or inventory slot).
    ShooterBase* Standing(const Stats& stats, bool active = true) {
        // The stats must be in the catalog before the shooter is placed, because it is created
        // from the entry for level 0.
        catalog.shooterList[0] = shootertest::MakeData(0, stats);
        MakeGrid(1, 1);
        return PlaceNew(active ? Active(0) : Inventory(0), 0);
    }
    void Frames(int n) { world.StepFrames(n, 0.1); }
};

// The bonus is a percentage on the speed, and the interval is the inverse: 0.5 * (1 + 200 / 100) =
// 1.5 shots a second gives 1 / 1.5 s. A resulting speed of 0, from the stat or from a bonus of
// -100, gives 10000 instead of a division by zero.
TEST_F(ShooterFiringTest, IntervalComesFromAttackSpeedAndBonus) {
    struct Case {
        float attackSpeed;
        int bonus;
        float interval;
    };
    for (Case c : {Case{0.5f, 200, 1 / 1.5f}, Case{2, 0, 0.5f}, Case{1, 50, 1 / 1.5f}, Case{0, 300, 10000},
                   Case{1, -100, 10000}}) {
        // Bonuses add up in a static table, so the previous case has to be removed first.
        ShooterStatic::BonusDict.clear();
        ShooterStatic::IncreaseBonus(BonusTypes::AttackSpeed, c.bonus);
        Stats stats;
        stats.attackSpeed = c.attackSpeed;
        ShooterData data = shootertest::MakeData(0, stats);
        ShooterBase* shooter = catalog.GetSpawnedShooter<ShooterBase>(0);
        shooter->StatHandler = std::make_unique<KivCore::StatHandler>();
        shooter->StatHandler->InitStats(data.statsList);
        EXPECT_NEAR(shooter->GetAttackSpeed(), c.interval, 1e-4f) << c.attackSpeed << " " << c.bonus;
    }
}

TEST_F(ShooterFiringTest, MissingAttackSpeedPracticallyNeverFires) {
    ShooterData data;
    data.id = "bare";
    data.shooterTemplate = ShooterPieces::ShooterTemplateName(0, 1);
    catalog.shooterList[0] = data;
    MakeGrid(0, 1);
    ShooterBase* shooter = PlaceNew(Active(0), 0);
    EXPECT_FLOAT_EQ(shooter->GetAttackSpeed(), 10000);
    // These are 10 s of play, far short of the interval of 10000.
    Frames(100);
    EXPECT_EQ(BallCount(), 0);
}

TEST_F(ShooterFiringTest, FiresOneFullIntervalAfterTheLastVolley) {
    Stats stats;
    stats.attackSpeed = 2;  // every 0.5 s
    Standing(stats);
    Frames(4);
    EXPECT_EQ(BallCount(), 0);
    Frames(1);  // 0.5 s
    EXPECT_EQ(BallCount(), 1);
    Frames(4);
    EXPECT_EQ(BallCount(), 1);
    Frames(1);
    EXPECT_EQ(BallCount(), 2);
}

// Each wait of 20 frames is 2 s, enough for four volleys at 0.5 s, yet no ball appears. After the
// stage change the active shooter needs 5 frames for its first ball, while the one on the
// inventory slot still adds none.
TEST_F(ShooterFiringTest, TimerStandsStillOnInventoryAndDuringStageChange) {
    Stats stats;
    stats.attackSpeed = 2;
    ShooterBase* resting = Standing(stats, false);
    EXPECT_FALSE(resting->CanShoot);
    Frames(20);
    EXPECT_EQ(BallCount(), 0);
    EXPECT_FLOAT_EQ(resting->Timer(), 0);

    ShooterBase* firing = PlaceNew(Active(0), 0);
    KivCore::RBuss::Publish(StageREvents::StageChangeProcessStartedREvent(nullptr));
    EXPECT_TRUE(firing->IsLoading);
    Frames(20);
    EXPECT_EQ(BallCount(), 0);
    KivCore::RBuss::Publish(StageREvents::StageChangeProcessFinishedREvent(nullptr));
    Frames(5);
    EXPECT_EQ(BallCount(), 1);
}

// A bonus of 2 makes three volleys: two at 0.1 s and the third at 0.3 s. Another 0.2 s passes
// before shooting ends at 0.5 s, and the timer waits for that, so the next round comes at 0.6 s
// and not one interval after the first.
TEST_F(ShooterFiringTest, ShootCountBonusAddsVolleysTwoTogetherThenEveryFifthOfASecond) {
    ShooterStatic::IncreaseBonus(BonusTypes::ShootCount, 2);
    Stats stats;
    stats.attackSpeed = 10;  // due at the first 0.1 s frame
    ShooterBase* shooter = Standing(stats);
    world.Step(0.1);
    EXPECT_EQ(BallCount(), 2);
    EXPECT_TRUE(shooter->IsShooting());
    world.Step(0.1);
    EXPECT_EQ(BallCount(), 2);
    world.Step(0.1);  // 0.2 s after the first two
    EXPECT_EQ(BallCount(), 3);
    EXPECT_TRUE(shooter->IsShooting());
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_FALSE(shooter->IsShooting());
    EXPECT_EQ(BallCount(), 3);
    world.Step(0.1);  // the timer has run one interval again
    EXPECT_EQ(BallCount(), 5);
}

// An empowered ball has level 2 + 4 = 6. It does not count toward the next charge but resets it,
// so the pattern repeats every 4 balls, not every 3.
TEST_F(ShooterFiringTest, EveryEmpowerCountBallsTheNextVolleyIsEmpowered) {
    Stats stats;
    stats.ballLevel = 2;
    stats.empowerCount = 3;
    stats.empowerLevel = 4;
    ShooterBase* shooter = Standing(stats);
    for (int i = 0; i < 8; ++i) shooter->Shoot();
    // Balls 1 to 3 normal, ball 4 empowered, then the count starts again.
    EXPECT_EQ(BallLevels(), (std::vector<int>{2, 2, 2, 6, 2, 2, 2, 6}));
    EXPECT_FALSE(shooter->IsEmpowered());
    EXPECT_FLOAT_EQ(shooter->ShotBallCount(), 0);
}

// The charge counts balls, not volleys: two volleys of 2 reach 4, and the third is empowered for
// both of its balls.
TEST_F(ShooterFiringTest, TwoShootPointsLaunchTwoBallsAndChargeByTwo) {
    Stats stats;
    stats.barrels = 2;
    stats.empowerCount = 4;
    stats.empowerLevel = 1;
    ShooterBase* shooter = Standing(stats);
    ASSERT_EQ(shooter->shootPoints.size(), 2u);
    shooter->Shoot();
    EXPECT_EQ(BallCount(), 2);
    EXPECT_FLOAT_EQ(shooter->ShotBallCount(), 2);
    EXPECT_FALSE(shooter->IsEmpowered());
    shooter->Shoot();
    EXPECT_TRUE(shooter->IsEmpowered());
    shooter->Shoot();
    EXPECT_EQ(BallLevels(), (std::vector<int>{0, 0, 0, 0, 1, 1}));
}

// The fill shows balls shot over empowerCount, so 1 of 4 gives 0.25. It is read 0.3 s after a
// shot, once it has settled.
TEST_F(ShooterFiringTest, FillFollowsTheChargeAndEmptiesOnTheEmpoweredVolley) {
    Stats stats;
    stats.empowerCount = 4;
    ShooterBase* shooter = Standing(stats);
    engine::UiImage* fill = shooter->loadingFillImage.Get();
    ASSERT_NE(fill, nullptr);
    shooter->Shoot();
    world.StepSeconds(0.3);
    EXPECT_NEAR(fill->FillAmount(), 0.25f, 1e-4f);
    for (int i = 0; i < 3; ++i) shooter->Shoot();
    world.StepSeconds(0.3);
    EXPECT_NEAR(fill->FillAmount(), 1.0f, 1e-4f);
    shooter->Shoot();  // the empowered volley: the charge starts again from this ball
    world.StepSeconds(0.3);
    EXPECT_NEAR(fill->FillAmount(), 0.0f, 1e-4f);
}

// With a count of 0 the first volley is still normal, since a ball must have been shot before the
// charge is compared. The fill has no share to show and stays at 0.
TEST_F(ShooterFiringTest, EmpowerCountZeroEmpowersEveryVolleyAfterTheFirstAndFillStaysEmpty) {
    Stats stats;
    stats.empowerCount = 0;
    stats.empowerLevel = 3;
    ShooterBase* shooter = Standing(stats);
    for (int i = 0; i < 3; ++i) shooter->Shoot();
    world.StepSeconds(0.3);
    EXPECT_EQ(BallLevels(), (std::vector<int>{0, 3, 3}));
    EXPECT_FLOAT_EQ(shooter->loadingFillImage->FillAmount(), 0);
}

TEST_F(ShooterFiringTest, BallsLeaveFromTheShootPointDownIntoTheBoardWithAFlash) {
    // Added before the shooter is placed, so that the shooter finds it and stores the reference
    // checked below.
    auto* particles = managers->AddComponent<ParticleManager>();
    particles->shootParticle = ShooterPieces::kShootParticleTemplate;
    particles->KAwake();
    Stats stats;
    ShooterBase* shooter = Standing(stats);
    EXPECT_EQ(shooter->particleManager.Get(), particles);
    shooter->Shoot();
    ASSERT_EQ(BallCount(), 1);
    // The particle manager's shot flash, on the shoot point and under the body.
    engine::Ref<engine::SceneObject> flash(world.FindObject(ShooterPieces::kShootParticleTemplate));
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->Parent(), shooter->body.Get());
    EXPECT_NEAR(engine::Vec3::Distance(flash->GetTransform().Position(),
                                       shooter->shootPoints[0]->GetTransform().Position()),
                0, 1e-4f);
    BallBase* ball = BallStatic::ActiveBallList[0];
    engine::Vec3 point = shooter->shootPoints[0]->GetTransform().Position();
    EXPECT_NEAR(ball->GetTransform().Position().x, point.x, 1e-4f);
    EXPECT_NEAR(ball->GetTransform().Position().y, point.y, 1e-4f);
    EXPECT_FALSE(ball->CanHit);
    world.Step(0.02);
    // Reaching 3 downward within 0.02 s would take an acceleration of 150, so the speed comes from
    // the launch and not from falling.
    EXPECT_LT(ball->Rb()->Velocity().y, -3.0f);
    world.StepSeconds(0.2);
    EXPECT_TRUE(ball->CanHit);
    // The flash lasts 0.2 s, then waits in its pool for the next shot.
    EXPECT_FALSE(flash->ActiveInHierarchy());
    shooter->Shoot();
    // The same object is active again, which shows that the second shot reused it instead of
    // creating another.
    EXPECT_TRUE(flash->ActiveInHierarchy());
    EXPECT_EQ(flash->Parent(), shooter->body.Get());
}

// GetSpawnedShooter hands back a shooter that is already built but inactive. A second Build with
// other data is ignored, so level, parts and the pointer into the catalog entry stay as they were.
// SetInteraction takes the locked state, so true disables, and it overwrites what a single shooter
// was set to.
TEST_F(ShooterFiringTest, BuildOnceAndMirrorTheInteractionLock) {
    ShooterBase* shooter = catalog.GetSpawnedShooter<ShooterBase>(3);
    ASSERT_NE(shooter, nullptr);
    EXPECT_FALSE(shooter->Owner().ActiveSelf());
    EXPECT_EQ(shooter->Level, 3);
    EXPECT_EQ(shooter->CompList.size(), 2u);  // drag handle and level label
    shooter->Build(catalog.shooterList[5], 5);
    EXPECT_EQ(shooter->Level, 3);
    EXPECT_EQ(shooter->Data, &catalog.shooterList[3]);
    EXPECT_EQ(shooter->CompList.size(), 2u);

    ShooterStatic::SetInteraction(true);
    EXPECT_TRUE(shooter->IsInteractionDisabled);
    shooter->IsInteractionDisabled = false;  // the tutorial frees one shooter
    ShooterStatic::SetInteraction(false);
    EXPECT_FALSE(shooter->IsInteractionDisabled);
}

// A bonus of 3 makes four volleys, of which two leave at once and two are still waiting. One
// second would be enough for both, so an unchanged count shows they were dropped. After Dispose
// only the slot and the ball count are read.
TEST_F(ShooterFiringTest, DestroyingTheShooterCancelsItsVolleys) {
    ShooterStatic::IncreaseBonus(BonusTypes::ShootCount, 3);
    Stats stats;
    stats.attackSpeed = 10;
    ShooterBase* shooter = Standing(stats);
    world.Step(0.1);
    EXPECT_EQ(BallCount(), 2);
    shooter->Dispose();
    EXPECT_TRUE(Active(0)->IsEmpty());
    world.StepSeconds(1);
    EXPECT_EQ(BallCount(), 2);
}

}  // namespace
