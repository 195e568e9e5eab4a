/*
 * Builds an offer view from its asset and connects the view's buttons to its claim actions. A
 * direct or priced click claims at once, while a rewarded click first shows an ad and claims
 * through OfferAdReward when the ad is granted. The listeners hold the view by a reference that
 * they check on each use, but hold the asset by a plain pointer, so the asset must outlive the
 * view's listeners.
 */
#include "publisher/monetization/PopupDataOffer.h"

#include <memory>

#include "core/audio/AudioStatic.h"
#include "engine/scene/Ref.h"
#include "publisher/monetization/OfferAdReward.h"
#include "publisher/sdk/CorvaneSDK.h"

namespace KivExtras::MonetizationSystems {

using KivCore::AudioStatic;
using KivCore::DefaultAudioDataTypes;

PopupOffer* PopupDataOffer::OpenPopup(engine::SceneObject* parent) const {
    PopupOffer* view = InstantiateView(parent, "PopupOffer");
    if (!view) return nullptr;
    view->ActivateRewarded(hasRewardedButton);
    if (!ignoreInitalSet) {
        view->SetTitle(title);
        view->SetDescription(description);
        view->SetOfferImage(offerSprite);
        if (disableMainImage) view->DisableMainImage();
    }
    // Opening comes before the wiring, so the claim actions set below are not yet in place while
    // the view's own OpenPopup runs.
    view->OpenPopup();
    ConnectDirect(*view);
    if (hasRewardedButton) ConnectRewarded(*view);
    if (hasPriceButton) ConnectPrice(*view);
    return view;
}

void PopupDataOffer::ConnectDirect(PopupOffer& view) const {
    if (overrideClaimButton) view.SetDirectClaimButton(claimButtonText, claimButtonSprite);
    engine::Ref<PopupOffer> ref(&view);
    view.AddDirectClaimEvent([this, ref] {
        AudioStatic::PlayFx(DefaultAudioDataTypes::Purchase);
        // The reference is resolved again after this call, because a handler run by the claim can
        // close the view.
        if (PopupOffer* v = ref.Get()) v->ClaimDirect();
        // The opener's handlers may have closed it already.
        if (PopupOffer* v = ref.Get(); v && closeOnClaim) v->ClosePopup();
    });
    // An offer with no other path always shows its direct button.
    view.ActivateDirect(hasRewardedButton || hasPriceButton ? hasDirectButton : true);
}

void PopupDataOffer::ConnectRewarded(PopupOffer& view) const {
    view.ActivateRewarded(true);
    engine::Ref<PopupOffer> ref(&view);
    // Closing is part of the claim action here, not of the click, since the claim comes only after
    // the ad. OnClaimedCommonAction has run by then, with the view still open.
    CombineAction(view.OnRewardedClaimedAction, PopupOffer::Action([this, ref] {
                      AudioStatic::PlayFx(DefaultAudioDataTypes::Purchase);
                      PopupOffer* v = ref.Get();
                      if (!v) return;
                      if (!hasMultipleRewarded)
                          if (PopupButton* b = v->RewardedButton()) b->SetInteractable(false, false);
                      if (closeOnClaim) v->ClosePopup();
                  }));
    // The rewarded path pays only for a watched ad: a granted ad claims it,
    // anything else runs the failure action.
    view.AddRewardedButtonClickedEvent([this, ref] {
        AudioStatic::PlayFx(DefaultAudioDataTypes::Click);
        PopupOffer* v = ref.Get();
        if (!v) return;
        // Shared with the callback, which keeps the reward alive until the ad reports back, long
        // after this listener has returned.
        auto reward = std::make_shared<OfferAdReward>(v, this);
        Corvane_SDK::CorvaneSDK::ShowRewarded(reward->GetRewardName().value_or("RW_"),
                                              [reward](bool granted) {
                                                  if (granted)
                                                      reward->OnReward();
                                                  else
                                                      reward->OnRewardFailed();
                                              });
    });
}

void PopupDataOffer::ConnectPrice(PopupOffer& view) const {
    view.ActivatePrice(true);
    engine::Ref<PopupOffer> ref(&view);
    // Combined before the opener can add its own action, which puts the sound and the closing
    // first.
    CombineAction(view.OnPriceClaimedAction, PopupOffer::Action([this, ref] {
                      AudioStatic::PlayFx(DefaultAudioDataTypes::Purchase);
                      if (PopupOffer* v = ref.Get(); v && closeOnClaim) v->ClosePopup();
                  }));
    view.AddPriceButtonClickedEvent([ref] {
        AudioStatic::PlayFx(DefaultAudioDataTypes::Click);
        if (PopupOffer* v = ref.Get()) v->ClaimPrice();
    });
}

}  // namespace KivExtras::MonetizationSystems
