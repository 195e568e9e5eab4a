/*
 * Ties the offer popup to one feature and its button to a rewarded ad, whose answer may unlock
 * that feature. Build sets the target, and Claim uses whichever was set last.
 */
#include "gameplay/features/FeatureOfferPopup.h"

#include "core/ports/PublisherPort.h"
#include "gameplay/features/PlinkoFeatureBase.h"

namespace Project {

void FeatureOfferPopup::Build(PlinkoFeatureBase* featureBase) {
    FeatureBase = featureBase;
    if (auto* label = descText.Get()) label->SetText(featureBase ? featureBase->Desc() : std::string());
    // A popup built again takes the new feature above but keeps its single click listener.
    if (_isWired) return;
    _isWired = true;
    if (auto* button = claimButton.Get()) {
        engine::Ref<FeatureOfferPopup> self(this);
        button->AddClickListener([self] {
            if (auto* popup = self.Get()) popup->Claim();
        });
    }
}

void FeatureOfferPopup::Claim() {
    PlinkoFeatureBase* feature = FeatureBase.Get();
    if (_isClaiming || !feature) return;
    _isClaiming = true;
    // The answer may come after either object is gone, so each is checked apart: the unlock does
    // not need the popup.
    engine::Ref<FeatureOfferPopup> self(this);
    engine::Ref<PlinkoFeatureBase> target(feature);
    KivCore::PublisherPort::Get().ShowRewarded(
        PlinkoFeatureBase::kPlacementPrefix + feature->GetID(), [self, target](bool rewarded) {
            if (PlinkoFeatureBase* unlocked = target.Get(); rewarded && unlocked) unlocked->Unlock();
            FeatureOfferPopup* popup = self.Get();
            if (!popup) return;
            popup->_isClaiming = false;
            if (auto* view = popup->pop.Get()) view->ClosePopup();
        });
}

}  // namespace Project
