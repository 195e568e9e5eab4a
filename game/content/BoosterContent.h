#pragma once

#include <string>

#include "engine/scene/World.h"

namespace game {

// Templates the other areas place, registered by RegisterBoosterContent.
inline constexpr const char* kBoosterManagerTemplate = "BoosterManager";
inline constexpr const char* kParticleManagerTemplate = "ParticleManager";
inline constexpr const char* kShooterRewardControllerTemplate = "ShooterRewardController";
inline constexpr const char* kGiftShooterTemplate = "GiftShooter";
inline constexpr const char* kFeatureOfferPopupTemplate = "FeatureOfferPopup";
inline constexpr const char* kInGameConsoleTemplate = "InGameConsole";

// The board features of a stage layout (the "StageFeatures" asset) placed
// under the stage's board root; the pegs in their way make room. Stage
// templates call it while they build their board. Nothing for a stage the
// asset does not name.
void AddStageFeatures(engine::World& world, engine::SceneObject* board, const std::string& stageName);

}  // namespace game
