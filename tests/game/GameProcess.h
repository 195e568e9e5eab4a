#pragma once

#include "core/events/RBuss.h"
#include "core/managers/KManagerBuilder.h"
#include "core/managers/SingletonExtension.h"
#include "core/ports/PublisherPort.h"
#include "core/save/KSaver.h"
#include "core/update/UpdateManager.h"
#include "engine/scene/World.h"
#include "game/content/Content.h"
#include "game/content/SceneContent.h"
#include "gameplay/damage/DamageNumberManager.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/plinko/BallCollectorController.h"
#include "gameplay/plinko/BallStatic.h"
#include "gameplay/stage/StageManager.h"
#include "gameplay/stage/StageStatic.h"
#include "services/stock/StockStatic.h"

namespace gametest {

// Everything one run of the program keeps process-wide, as at its start.
inline void ResetGameProcess() {
    KivCore::RBuss::ClearSubs();
    KivCore::KSaver::Clear();
    KivCore::SingletonExtension::RemoveAll();
    KivCore::KManagerBuilder::ResetProcessStateForTests();
    KivCore::UpdateManager::ResetProcessStateForTests();
    KivCore::PublisherPort::Install(nullptr);
    KivExtras::StockStatic::ResetProcessStateForTests();
    Project::StageStatic::ResetForTests();
    Project::StageManager::Instance.Reset();
    Project::ExpStatic::ResetForTests();
    Project::BallStatic::ResetForTests();
    Project::BallCollectorController::ResetForTests();
    Project::DamageNumberManager::ResetForTests();
}

// Registers the content (once per process) and loads the game scene into a
// fresh headless world, as the program does.
inline void LoadGameScene(engine::World& world) {
    game::RegisterAllContent();
    world.LoadScene(game::kGameScene);
}

}  // namespace gametest
