#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "services/popups/PopupDisplay.h"

namespace Project {

class ShooterCatalog;

// The merge offer: after a new highest merge it offers one more shooter, a
// level below the merged one, for a rewarded ad.
class MergePopup : public engine::Component {
public:
    engine::Ref<engine::UiLabel> levelText;  // its authored text holds "#level"
    engine::Ref<engine::UiButton> claimButton;
    engine::Ref<KivExtras::PopupDisplay> pop;
    engine::Ref<engine::UiImage> turretImage;
    const ShooterCatalog* shooterCatalog = nullptr;
    int TargetMergeLevel = 0;

    void Build(int mergedLevel);
    void Claim();

private:
    std::string cachedLevelText_;
    bool claimWired_ = false;
};

}  // namespace Project
