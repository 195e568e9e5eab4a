#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/RBuss.h"
#include "core/managers/SingletonExtension.h"
#include "core/save/KSaver.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"
#include "gameplay/damage/DamageNumber.h"
#include "gameplay/damage/DamageNumberManager.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/plinko/BallCatalog.h"
#include "gameplay/plinko/BallCollector.h"
#include "gameplay/plinko/BallCollectorController.h"
#include "gameplay/plinko/BallManager.h"
#include "gameplay/plinko/BallStatic.h"
#include "gameplay/plinko/BoardLayout.h"
#include "gameplay/plinko/BoardPieces.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "services/pools/TemplatePools.h"
#include "services/stock/StockStatic.h"
#include "tests/support/TempDataDir.h"

namespace boardtest {

// Clears every process-wide registry the board touches.
inline void ResetBoardState() {
    KivCore::RBuss::ClearSubs();
    KivCore::SingletonExtension::RemoveAll();
    KivCore::KSaver::Clear();
    Project::BallStatic::ResetForTests();
    Project::BallCollectorController::ResetForTests();
    Project::DamageNumberManager::ResetForTests();
    Project::ExpStatic::ResetForTests();
    Project::ShooterStatic::ResetForTests();
    KivExtras::StockStatic::ResetProcessStateForTests();
}

// The number template the collectors use here: it keeps every copy made, so a
// test can read where each payout showed and what it said.
inline std::vector<engine::Ref<Project::DamageNumber>>& SpawnedNumbers() {
    static std::vector<engine::Ref<Project::DamageNumber>> numbers;
    return numbers;
}
inline constexpr const char* kRecordedNumber = "TestCoinNumber";

// A world with the ball manager, the damage-number manager and the real ball
// looks; balls 0 to 4 are regular levels and 5, 6, 7 the loop.
class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBoardState();
        SpawnedNumbers().clear();
        for (int look = 0; look < Project::BoardPieces::kBallLooks; ++look)
            engine::Templates::Register(Project::BoardPieces::BallTemplateName(look),
                                        [look](engine::World& w, engine::SceneObject* parent) {
                                            return Project::BoardPieces::MakeBall(w, parent, look);
                                        });
        engine::Templates::Register(kRecordedNumber, [](engine::World& w, engine::SceneObject* parent) {
            return Project::BoardPieces::MakeCoinNumber(w, parent, 0.3f, engine::Color::White());
        });
        // Every number shown, new or reused from its pool.
        world.Get<KivExtras::TemplatePools<Project::DamageNumber>>().PullAction =
            [](Project::DamageNumber* n) { SpawnedNumbers().emplace_back(n); };
        for (int i = 0; i < 5; ++i) catalog.ballDataList.push_back(Data(i));
        for (int i = 5; i < 8; ++i) catalog.ballDataLoopList.push_back(Data(i));

        engine::SceneObject* managers = world.CreateObject("Managers");
        ballManager = managers->AddComponent<Project::BallManager>();
        ballManager->ballCatalog = &catalog;
        ballManager->ballRoot = world.CreateObject("Balls", managers);
        ballManager->KAwake();
        numberManager = managers->AddComponent<Project::DamageNumberManager>();
        numberManager->valueBasedNumberDict.Add(1, kRecordedNumber);
        numberManager->KAwake();
        Project::ExpStatic::SetMaxExp(1'000'000'000);
    }
    void TearDown() override { ResetBoardState(); }

    static Project::BallData Data(int look) {
        Project::BallData data;
        data.id = "ball_" + std::to_string(look);
        data.ballTemplate = Project::BoardPieces::BallTemplateName(look);
        return data;
    }

    // An active ball at a world position, hit gate open.
    Project::BallBase* Drop(int level, engine::Vec2 at) {
        Project::BallBase* ball = catalog.GetSpawnedBall(level);
        if (!ball) return nullptr;
        ball->GetTransform().SetPosition({at.x, at.y, 0});
        ball->Owner().SetActive(true);
        return ball;
    }

    // A board built and wired as a stage does.
    Project::BoardParts MakeBoard(const Project::BoardLayout& layout = {}) {
        engine::SceneObject* root = world.CreateObject("Board");
        Project::BoardParts parts = Project::BuildBoard(world, root, layout);
        parts.collectorController->Build();
        return parts;
    }

    float Coins() const { return KivExtras::StockStatic::GetStock(KivExtras::StockTypes::Coin); }
    int64_t Exp() const { return Project::ExpStatic::Temp().CurrentExpRP.Value(); }

    testsupport::TempDataDir dataDir;
    engine::World world;
    Project::BallCatalog catalog;
    Project::BallManager* ballManager = nullptr;
    Project::DamageNumberManager* numberManager = nullptr;
};

}  // namespace boardtest
