#include "publisher/monetization/PopupDataOffer.h"

#include "core/audio/AudioStatic.h"
#include "engine/scene/Ref.h"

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
    CombineAction(view.OnRewardedClaimedAction, PopupOffer::Action([this, ref] {
                      AudioStatic::PlayFx(DefaultAudioDataTypes::Purchase);
                      PopupOffer* v = ref.Get();
                      if (!v) return;
                      if (!hasMultipleRewarded)
                          if (PopupButton* b = v->RewardedButton()) b->SetInteractable(false, false);
                      if (closeOnClaim) v->ClosePopup();
                  }));
    view.AddRewardedButtonClickedEvent([ref] {
        AudioStatic::PlayFx(DefaultAudioDataTypes::Click);
        if (PopupOffer* v = ref.Get()) v->ClaimRewarded();
    });
}

void PopupDataOffer::ConnectPrice(PopupOffer& view) const {
    view.ActivatePrice(true);
    engine::Ref<PopupOffer> ref(&view);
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
