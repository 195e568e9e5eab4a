#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Decimal.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "publisher/monetization/PopupButton.h"
#include "services/popups/PopupBase.h"

namespace KivExtras::MonetizationSystems {

class PopupDataOffer;

// The view of an offer: title, description, picture and up to three claim
// buttons. A claim runs OnClaimedCommonAction, then the path's own action;
// what a claim grants is combined into those by the opener.
class PopupOffer : public PopupBase<PopupDataOffer> {
public:
    static constexpr double kRewardedButtonDelay = 0.25;

    engine::Ref<engine::UiLabel> titleTextField;
    engine::Ref<engine::UiLabel> descriptionTextField;
    engine::Ref<engine::UiImage> offerImage;
    engine::Ref<PopupButton> directClaimButton;
    engine::Ref<PopupButton> rewardedButton;
    engine::Ref<PopupButton> priceButton;
    std::vector<engine::Ref<engine::UiLabel>> additionalDescriptionTextFieldList;
    std::vector<engine::Ref<engine::UiImage>> additionalImageList;
    std::vector<engine::Ref<engine::SceneObject>> additionalRootList;
    std::vector<engine::Ref<engine::UiButton>> additionalButtonList;

    PopupButton* DirectClaimButton() const { return directClaimButton.Get(); }
    PopupButton* RewardedButton() const { return rewardedButton.Get(); }
    PopupButton* PriceButton() const { return priceButton.Get(); }
    const std::vector<engine::Ref<engine::UiImage>>& AdditionalImageList() const {
        return additionalImageList;
    }
    const std::vector<engine::Ref<engine::SceneObject>>& AdditionalRootList() const {
        return additionalRootList;
    }
    const std::vector<engine::Ref<engine::UiButton>>& AdditionalButtonList() const {
        return additionalButtonList;
    }

    bool IsRewardedActive = false;
    bool IsPriceActive = false;
    bool IsDirectActive = false;

    std::map<std::string, Action> AdditionalActionDict;
    Action OnClaimedCommonAction;
    Action OnPriceClaimedAction;
    KivCore::Decimal LastPrice;
    bool IsFulled = false;
    // Set when a rewarded claim came through an ad reward.
    bool IsAdWatchedOnce = false;
    Action OnRewardedClaimedAction;
    Action OnRewardedFailedAction;
    Action OnRewardedSkippedAction;
    bool IsAdsPlayed = false;
    Action OnDirectClaimedAction;

    void OnCreate() override;
    void DelayedButton();
    void ClosePopup() override { PopupBase::ClosePopup(); }

    void ActivateDirect(bool status);
    void ActivateRewarded(bool status);
    void ActivatePrice(bool status);

    // Each answers the listener's id on the button, or 0 when the button is absent.
    int AddDirectClaimEvent(engine::UiButton::Listener listener);
    void RemoveDirectClaimEvent(int listenerId);
    int AddRewardedButtonClickedEvent(engine::UiButton::Listener listener);
    int AddPriceButtonClickedEvent(engine::UiButton::Listener listener);

    void ClaimDirect();
    void ClaimRewarded();
    void ClaimPrice();

    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);
    void SetOfferImage(const std::string& sprite);
    void DisableMainImage();
    std::string GetTitle() const;
    std::string GetDescription() const;
    std::optional<std::string> GetOfferSprite() const;

    // An empty or blank text keeps the label; an empty sprite keeps the image.
    void SetDirectClaimButton(const std::string& text, const std::string& sprite);
    void SetRewardedButton(const std::string& text, const std::string& sprite);
    void SetPriceButton(const std::string& text, const std::string& sprite);
    void ReplaceDirectClaimButtonText(const std::string& value, const std::string& identifier);
    void ReplacePriceButtonText(const std::string& value, const std::string& identifier);
    // The price rounded to a whole number, followed by "$".
    void SetPriceText(const KivCore::Decimal& price);
    bool CheckPrice(const KivCore::Decimal& currentPrice, const KivCore::Decimal& targetPrice);

    void SetAdditionalTextField(const std::string& text, size_t index);
    void SetAdditionalImage(const std::string& sprite, size_t index);
    engine::UiLabel* GetAdditionalTextField(size_t index) const;
    engine::UiImage* GetAdditionalImage(size_t index) const;
    engine::SceneObject* GetAdditionalRoot(size_t index) const;
    engine::UiButton* GetAdditionalButton(size_t index) const;

    void SetAdditionalAction(Action action, const std::string& key);
    // Nothing for a key that was never set.
    Action GetAdditionalAction(const std::string& key) const;
};

}  // namespace KivExtras::MonetizationSystems
