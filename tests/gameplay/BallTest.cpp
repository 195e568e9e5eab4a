#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "gameplay/plinko/FailSafe.h"
#include "services/pools/TemplatePools.h"
#include "tests/gameplay/BallBoardFixture.h"

using namespace Project;
using boardtest::BoardFixture;

namespace {

class BallTest : public BoardFixture {};

}  // namespace

TEST_F(BallTest, LevelsPastTheListCycleThroughTheLoopAndBadLevelsHaveNone) {
    struct Case {
        int level;
        const char* id;
    };
    const Case cases[] = {{0, "ball_0"}, {4, "ball_4"}, {5, "ball_5"},        {7, "ball_7"},
                          {8, "ball_5"}, {9, "ball_6"}, {1'000'000, "ball_7"}};
    for (const Case& c : cases) {
        const BallData* data = catalog.GetBallData(c.level);
        ASSERT_NE(data, nullptr) << c.level;
        EXPECT_EQ(data->GetID(), c.id) << c.level;
    }
    EXPECT_EQ(catalog.GetBallData(-1), nullptr);
    EXPECT_EQ(catalog.GetSpawnedBall(-1), nullptr);
    catalog.ballDataLoopList.clear();
    EXPECT_NE(catalog.GetBallData(4), nullptr);
    EXPECT_EQ(catalog.GetBallData(5), nullptr);
}

TEST_F(BallTest, CatalogAssetIsCheckedWhenItLoads) {
    struct Case {
        const char* json;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"ballDataList":[{"id":"a","ballTemplate":"Ball_0"},{"id":"b","ballTemplate":"Ball_1"}],
             "ballDataLoopList":[]})",
         "ballDataLoopList is empty, so levels from 2 on have no ball"},
        {R"({"ballDataList":[],"ballDataLoopList":[{"id":"a","ballTemplate":""}]})",
         "ballDataLoopList[0].ballTemplate is empty"},
    };
    engine::AssetStore::SetFolder(dataDir.Path());
    int n = 0;
    for (const Case& c : cases) {
        std::string name = "Catalog" + std::to_string(n++);
        std::ofstream(dataDir.File(name + ".json")) << c.json;
        try {
            BallCatalog::Load(name);
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "asset " + engine::AssetStore::PathOf(name).string() + ": " + c.problem);
        }
    }
    engine::AssetStore::SetFolder({});
    engine::AssetStore::Clear();
    // The game's own catalog serves every level.
    const BallCatalog& game = BallCatalog::Load();
    EXPECT_EQ(game.Validate(), "");
    EXPECT_GE(game.ballDataList.size(), 5u);
}

TEST_F(BallTest, SpawnedBallIsBuiltInactiveAndJoinsTheActiveListWhenActivated) {
    BallBase* ball = catalog.GetSpawnedBall(6);
    ASSERT_NE(ball, nullptr);
    EXPECT_FALSE(ball->Owner().ActiveSelf());
    EXPECT_EQ(ball->Owner().Parent(), ballManager->BallRoot());
    EXPECT_TRUE(ball->CanHit);
    EXPECT_EQ(ball->StartLevel, 6);
    EXPECT_EQ(ball->Data->GetID(), "ball_6");
    EXPECT_EQ(ball->GetLevel(), 6);
    EXPECT_EQ(ball->GetMoney(), 7);
    EXPECT_TRUE(BallStatic::ActiveBallList.empty());

    ball->Build(Data(1), 1);  // a second build changes nothing
    EXPECT_EQ(ball->Data->GetID(), "ball_6");
    EXPECT_EQ(ball->StartLevel, 6);

    ball->Owner().SetActive(true);
    ASSERT_EQ(BallStatic::ActiveBallList.size(), 1u);
    EXPECT_EQ(BallStatic::ActiveBallList[0], ball);
    ball->Owner().SetActive(false);
    EXPECT_TRUE(BallStatic::ActiveBallList.empty());
}

TEST_F(BallTest, DisposeLeavesTheListAtOnceAndTwiceDoesNoHarm) {
    BallBase* a = Drop(0, {0, 0});
    BallBase* b = Drop(1, {1, 0});
    auto& pools = world.Get<KivExtras::TemplatePools<BallBase>>();
    const std::string look = a->Data->BallTemplate();
    a->Dispose();
    ASSERT_EQ(BallStatic::ActiveBallList.size(), 1u);
    EXPECT_EQ(BallStatic::ActiveBallList[0], b);
    // Switched off at once and back in its pool, its body gone from the physics world.
    EXPECT_FALSE(a->Owner().ActiveInHierarchy());
    EXPECT_FALSE(a->rb->HasBody());
    EXPECT_EQ(pools.PooledCount(look), 1);
    a->Dispose();
    EXPECT_EQ(BallStatic::ActiveBallList.size(), 1u);
    EXPECT_EQ(pools.PooledCount(look), 1);
    world.Step(1.0 / 60);
    // The next ball of that look is the same one, as new: no level, no hit gate, unit scale.
    BallBase* again = BallStatic::BallCatalog->GetSpawnedBall(0);
    EXPECT_EQ(again, a);
    EXPECT_EQ(pools.PooledCount(look), 0);
    EXPECT_FALSE(again->Owner().ActiveSelf());
    EXPECT_EQ(again->UpgradedLevel, 0);
    EXPECT_FALSE(again->IsClone);
    EXPECT_EQ(again->GetTransform().LocalScale(), engine::Vec3::One());
    EXPECT_NE(BallStatic::BallCatalog->GetSpawnedBall(0), a);
}

TEST_F(BallTest, CloneTakesLevelsPlaceAndMotionOfItsSource) {
    BallBase* source = Drop(2, {1.5f, 2});
    source->UpgradedLevel = 1;
    source->Rb()->SetVelocity({1, -2});
    source->Rb()->SetAngularVelocity(90);

    BallBase* clone = BallStatic::CloneBall(*source, 0);
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->IsClone);
    EXPECT_FALSE(source->IsClone);
    EXPECT_TRUE(clone->Owner().ActiveSelf());
    EXPECT_EQ(clone->GetLevel(), 3);
    EXPECT_EQ(clone->StartLevel, 2);
    EXPECT_EQ(clone->Data->GetID(), "ball_2");
    EXPECT_EQ(clone->GetTransform().Position(), source->GetTransform().Position());
    EXPECT_EQ(clone->Owner().Parent(), source->Owner().Parent());
    EXPECT_EQ(clone->Rb()->Velocity(), (engine::Vec2{1, -2}));
    EXPECT_FLOAT_EQ(clone->Rb()->AngularVelocity(), 90);
    EXPECT_EQ(BallStatic::ActiveBallList.size(), 2u);

    BallBase* cloneOfClone = BallStatic::CloneBall(*clone, 0);
    ASSERT_NE(cloneOfClone, nullptr);
    EXPECT_TRUE(cloneOfClone->IsClone);

    BallBase* upgraded = BallStatic::UpgradeBall(*source, 1);
    ASSERT_NE(upgraded, nullptr);
    EXPECT_FALSE(upgraded->IsClone);
    EXPECT_FALSE(upgraded->Owner().IsDestroying());
    // CopyStats never touches the receiver's clone mark or hit gate.
    upgraded->CanHit = false;
    cloneOfClone->CopyStats(*upgraded);
    EXPECT_TRUE(cloneOfClone->IsClone);
    upgraded->CopyStats(*cloneOfClone);
    EXPECT_FALSE(upgraded->IsClone);
    EXPECT_FALSE(upgraded->CanHit);

    EXPECT_EQ(BallStatic::CloneBall(*source, -100), nullptr);  // no level -97
}

TEST_F(BallTest, UpgradeLevelRaisesTheLevelAndSpawnsABallOfIt) {
    BallBase* ball = Drop(1, {0, 0});
    ball->UpgradeLevel(2);
    EXPECT_EQ(ball->GetLevel(), 3);
    ASSERT_EQ(BallStatic::ActiveBallList.size(), 2u);
    EXPECT_EQ(BallStatic::ActiveBallList[1]->GetLevel(), 3);
    ball->StartLevel = std::numeric_limits<int>::max();
    EXPECT_EQ(ball->GetLevel(), std::numeric_limits<int>::max());
    EXPECT_EQ(ball->GetMoney(), std::numeric_limits<int>::max());
}

TEST_F(BallTest, InteractionSwitchesBodyTrailAndCollider) {
    BallBase* ball = Drop(0, {0, 0});
    ball->DisableInteraction();
    EXPECT_TRUE(ball->Rb()->IsKinematic());
    EXPECT_FALSE(ball->trail->Enabled());
    EXPECT_FALSE(ball->col->Enabled());
    ball->EnableInteraction();
    EXPECT_FALSE(ball->Rb()->IsKinematic());
    EXPECT_TRUE(ball->trail->Enabled());
    EXPECT_TRUE(ball->col->Enabled());
}

TEST_F(BallTest, FailSafeRemovesStraysButNotBallsInTheirHitDelay) {
    engine::SceneObject* floor = world.CreateObject("FailSafe");
    BoardPieces::MakeFailSafe(world, floor, {20, 1})->GetTransform().SetPosition({0, -3, 0});
    // A body without a ball and a ball still inside its hit delay both pass.
    engine::SceneObject* crate = world.CreateObject("Crate");
    crate->AddComponent<engine::RigidBody>();
    crate->AddComponent<engine::CircleCollider>(0.2f);
    crate->GetTransform().SetPosition({3, 0, 0});
    BallBase* stray = Drop(0, {0, 0});
    BallBase* fresh = Drop(1, {-2, -2.2f});
    fresh->DelayHit(0.5f);
    engine::Ref<BallBase> strayRef(stray), freshRef(fresh);

    world.StepSeconds(0.45);
    EXPECT_FALSE(fresh->CanHit);
    EXPECT_TRUE(freshRef);
    world.StepSeconds(1.2);
    EXPECT_TRUE(fresh->CanHit);
    EXPECT_FALSE(stray->Owner().ActiveInHierarchy());  // back in its pool
    EXPECT_TRUE(fresh->Owner().ActiveInHierarchy());   // fell through while it could not be hit
    EXPECT_LT(fresh->GetTransform().Position().y, -4);
    EXPECT_LT(crate->GetTransform().Position().y, -4);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(BallStatic::ActiveBallList.size(), 1u);
}

TEST_F(BallTest, BallLookupNeedsABodyThatCarriesABall) {
    BallBase* ball = Drop(0, {0, 0});
    EXPECT_EQ(FindBall(ball->col.Get()), ball);
    engine::SceneObject* wall = world.CreateObject("Wall");
    auto* loose = wall->AddComponent<engine::BoxCollider>();
    EXPECT_EQ(FindBall(loose), nullptr);
    EXPECT_EQ(FindBall(nullptr), nullptr);
    engine::SceneObject* crate = world.CreateObject("Crate");
    crate->AddComponent<engine::RigidBody>();
    EXPECT_EQ(FindBall(crate->AddComponent<engine::CircleCollider>()), nullptr);
}
