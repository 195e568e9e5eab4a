/*
 * Builds the panel's buttons, skipping empty entries, and gives out the third one's object, or
 * null when that entry is missing.
 */
#include "gameplay/upgrades/ShooterPanel.h"

#include "gameplay/upgrades/ShooterUpgradeButton.h"

namespace Project {

void ShooterPanel::Build() {
    for (auto& button : shooterButtonList)
        if (button) button->Build();
}

engine::SceneObject* ShooterPanel::GetCollectorRoot() const {
    if (shooterButtonList.size() < 3 || !shooterButtonList[2]) return nullptr;
    return &shooterButtonList[2]->Owner();
}

}  // namespace Project
