#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/stage/StageServices.h"

namespace Project {

class ShooterUpgradeButton;

// The upgrade panel at the bottom of the screen: builds its buttons on every
// stage change.
class ShooterPanel : public engine::Component, public IStageBuildable {
public:
    static inline engine::Ref<ShooterPanel> Instance;
    // Authored order; the third is the collector-level button.
    std::vector<engine::Ref<ShooterUpgradeButton>> shooterButtonList;

    void Build() override;
    // Where the collector particles start: the third button.
    engine::SceneObject* GetCollectorRoot() const;

    void OnCreate() override { Instance = this; }
};

}  // namespace Project
