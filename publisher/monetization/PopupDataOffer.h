#pragma once

#include <string>

#include "engine/io/JsonRecord.h"
#include "publisher/monetization/PopupOffer.h"
#include "services/popups/PopupDataBase.h"

namespace KivExtras::MonetizationSystems {

// The data asset of an offer popup: fills the view and wires each claim
// button that the asset offers to its claim path.
class PopupDataOffer : public PopupDataBase<PopupOffer> {
public:
    std::string title;
    std::string description;
    bool closeOnClaim = false;
    std::string offerSprite;
    bool disableMainImage = false;
    bool hasDirectButton = false;
    bool hasRewardedButton = false;
    // Keeps the rewarded button usable after a rewarded claim.
    bool hasMultipleRewarded = false;
    bool hasPriceButton = false;
    // Leaves title, description and picture as the template has them.
    bool ignoreInitalSet = false;
    bool overrideClaimButton = false;
    std::string claimButtonText;
    std::string claimButtonSprite;
    bool ignoreQueue = false;
    bool dontShowWhenQueued = false;

    bool DontShowWhenQueued() const { return dontShowWhenQueued; }

    // The opener's handlers, combined in after this returns, run after the
    // asset's own on the rewarded and priced paths: by then the view may be
    // closed. On the direct path they run before the view closes.
    PopupOffer* OpenPopup(engine::SceneObject* parent) const override;

    ENGINE_JSON_FIELDS(PopupDataOffer, popupID, popupTemplate, title, description, closeOnClaim, offerSprite,
                       disableMainImage, hasDirectButton, hasRewardedButton, hasMultipleRewarded,
                       hasPriceButton, ignoreInitalSet, overrideClaimButton, claimButtonText,
                       claimButtonSprite, ignoreQueue, dontShowWhenQueued)

private:
    void ConnectDirect(PopupOffer& view) const;
    void ConnectRewarded(PopupOffer& view) const;
    void ConnectPrice(PopupOffer& view) const;
};

}  // namespace KivExtras::MonetizationSystems
