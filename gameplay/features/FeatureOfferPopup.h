#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "services/popups/PopupDisplay.h"

namespace Project {

class PlinkoFeatureBase;

// The small popup that offers to unlock a board feature for a rewarded ad.
class FeatureOfferPopup : public engine::Component {
public:
    engine::Ref<engine::UiLabel> descText;
    engine::Ref<engine::UiButton> claimButton;
    engine::Ref<KivExtras::PopupDisplay> pop;
    engine::Ref<PlinkoFeatureBase> FeatureBase;

    void Build(PlinkoFeatureBase* featureBase);
    // The rewarded ad; the popup closes whatever its answer. Taps while the
    // ad is on its way are ignored.
    void Claim();

private:
    bool _isClaiming = false;
    bool _isWired = false;
};

}  // namespace Project
