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
#include "outside/OutsideServices.h"
#include "publisher/monetization/AdsManager.h"
#include "publisher/sdk/CoreAnalyticsHelper.h"
#include "publisher/sdk/CorvaneInitializer.h"
#include "publisher/sdk/CorvaneMediation.h"
#include "publisher/sdk/CorvanePopupManager.h"
#include "publisher/sdk/GameSettings.h"
#include "publisher/sdk/MediationHelper.h"
#include "publisher/sdk/RemoteConfigHelper.h"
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
    // The publisher's start-up chain: a second boot in one process would
    // otherwise wait for a consent that already came.
    outside::OutsideServices::ResetForTests();
    Corvane_SDK::CoreAnalyticsHelper::ResetForTests();
    Corvane_SDK::MediationHelper::ResetForTests();
    Corvane_SDK::RemoteConfigHelper::ResetForTests();
    Corvane_SDK::GameSettings::ResetForTests();
    Corvane_SDK::CorvaneInitializer::IsInitialized = false;
    Corvane_SDK::CorvanePopupManager::activePopups.clear();
    Corvane_SDK::CorvaneMediation::OnAttributionChanged.clear();
    KivExtras::MonetizationSystems::AdsManager::Instance.Reset();
}

// Registers the content (once per process) and loads the game scene into a
// fresh headless world, as the program does.
inline void LoadGameScene(engine::World& world) {
    game::RegisterAllContent();
    world.LoadScene(game::kGameScene);
}

}  // namespace gametest
