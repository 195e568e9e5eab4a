/*
 * Forwards an ad's outcome to the popup that asked for it, resolving the reference anew on each
 * call.
 */
#include "publisher/monetization/OfferAdReward.h"

namespace KivExtras::MonetizationSystems {

void OfferAdReward::OnReward() {
    PopupOffer* pop = _pop.Get();
    if (!pop) return;
    // Set before the claim, so that the claim's handlers already see it.
    pop->IsAdWatchedOnce = true;
    pop->ClaimRewarded();
}

void OfferAdReward::OnRewardFailed() {
    if (PopupOffer* pop = _pop.Get(); pop && pop->OnRewardedFailedAction) pop->OnRewardedFailedAction();
}

void OfferAdReward::OnRewardSkipped() {
    if (PopupOffer* pop = _pop.Get(); pop && pop->OnRewardedSkippedAction) pop->OnRewardedSkippedAction();
}

std::optional<std::string> OfferAdReward::GetRewardName() {
    // Without a data asset the name is just "RW_".
    return "RW_" + (_data ? _data->popupID : std::string());
}

}  // namespace KivExtras::MonetizationSystems
