/*
 * Implements the offer view: it fills labels and images, switches the three claim buttons and runs
 * the claim actions. The view decides nothing about ads or payment; a click listener or an ad
 * reward calls one of the claim methods, and the actions stored on the view do the rest. Parts
 * that a template leaves out are skipped by the setters, while the getters answer null or an empty
 * value. Creation hides all three claim buttons, so whoever opens the popup must activate the ones
 * it offers.
 */
#include "publisher/monetization/PopupOffer.h"

#include "core/util/StringHelper.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"

namespace KivExtras::MonetizationSystems {

namespace {

int AddClick(const engine::Ref<PopupButton>& button, engine::UiButton::Listener listener) {
    PopupButton* b = button.Get();
    engine::UiButton* click = b ? b->MyButton() : nullptr;
    // 0 stands for no listener added, whether the PopupButton or its inner UiButton is absent.
    return click ? click->AddClickListener(std::move(listener)) : 0;
}

void Activate(const engine::Ref<PopupButton>& button, bool& isActive, bool status) {
    PopupButton* b = button.Get();
    // The flag stays as it was when there is no button, so an Is...Active flag never turns true
    // for a button that does not exist.
    if (!b) return;
    isActive = status;
    b->Owner().SetActive(status);
}

void SetButton(const engine::Ref<PopupButton>& button, const std::string& text, const std::string& sprite) {
    PopupButton* b = button.Get();
    if (!b) return;
    if (!KivCore::StringHelper::IsNull(text)) b->SetButtonText(text);
    if (!sprite.empty()) b->SetButtonImage(sprite);
}

void ReplaceText(const engine::Ref<PopupButton>& button, const std::string& value,
                 const std::string& identifier) {
    PopupButton* b = button.Get();
    if (b && !KivCore::StringHelper::IsNull(value)) b->AppendClaimButtonText(value, identifier);
}

// Bounds-checked lookup for the additional lists: an index past the end and an empty entry both
// give null, which lets callers use one check.
template <class T>
T* Entry(const std::vector<engine::Ref<T>>& list, size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

// The price as a whole number, halves away from zero, as the "0" pattern shows it.
std::string WholeNumberText(const KivCore::Decimal& price) {
    // Floor rounds down, so a negative price is rounded as its positive counterpart and negated
    // back: 2.5 gives floor(3.0) = 3, and -2.5 gives -3, where a plain floor(-2.5 + 0.5) would
    // give -2.
    const KivCore::Decimal half = KivCore::Decimal::Parse("0.5");
    KivCore::Decimal rounded =
        price.IsNegative() ? (price.Negated() + half).Floor().Negated() : (price + half).Floor();
    // Catches small negative prices too: -0.4 becomes floor(0.9) = 0 and is negated, and zero must
    // read "0" without a sign.
    if (rounded.IsZero()) return "0";
    return rounded.ToString();
}

}  // namespace

void PopupOffer::OnCreate() {
    PopupBase::OnCreate();
    ActivateRewarded(false);
    ActivatePrice(false);
    ActivateDirect(false);
    if (PopupButton* rewarded = rewardedButton.Get()) {
        // A tap that opened the popup must not land on its rewarded button.
        rewarded->SetInteractable(false, false);
        // The callback captures a bare this, so the LifeLink ties it to the popup for the case
        // that the popup goes away within the delay.
        GetWorld().Get<engine::RoutineSystem>().CallAfter(engine::LifeLink(this), kRewardedButtonDelay,
                                                          [this] { DelayedButton(); });
    }
}

void PopupOffer::DelayedButton() {
    // Has no effect on a button whose state was fixed permanently in the meantime, since
    // SetInteractable then returns at once.
    if (PopupButton* rewarded = rewardedButton.Get()) rewarded->SetInteractable(true, false);
}

void PopupOffer::ActivateDirect(bool status) {
    Activate(directClaimButton, IsDirectActive, status);
}

void PopupOffer::ActivateRewarded(bool status) {
    Activate(rewardedButton, IsRewardedActive, status);
}

void PopupOffer::ActivatePrice(bool status) {
    Activate(priceButton, IsPriceActive, status);
}

int PopupOffer::AddDirectClaimEvent(engine::UiButton::Listener listener) {
    // Keep the returned id if the listener is to be taken off again with RemoveDirectClaimEvent.
    return AddClick(directClaimButton, std::move(listener));
}

void PopupOffer::RemoveDirectClaimEvent(int listenerId) {
    PopupButton* b = directClaimButton.Get();
    if (engine::UiButton* click = b ? b->MyButton() : nullptr) click->RemoveClickListener(listenerId);
}

int PopupOffer::AddRewardedButtonClickedEvent(engine::UiButton::Listener listener) {
    return AddClick(rewardedButton, std::move(listener));
}

int PopupOffer::AddPriceButtonClickedEvent(engine::UiButton::Listener listener) {
    return AddClick(priceButton, std::move(listener));
}

void PopupOffer::ClaimDirect() {
    // The common action runs first on all three paths, so it is the place for work that must
    // precede the path's own. Either action may be unset.
    if (OnClaimedCommonAction) OnClaimedCommonAction();
    if (OnDirectClaimedAction) OnDirectClaimedAction();
}

void PopupOffer::ClaimRewarded() {
    if (OnClaimedCommonAction) OnClaimedCommonAction();
    // Reached from OfferAdReward::OnReward, not from the button's click, so it can run well after
    // the tap.
    if (OnRewardedClaimedAction) OnRewardedClaimedAction();
}

void PopupOffer::ClaimPrice() {
    if (OnClaimedCommonAction) OnClaimedCommonAction();
    if (OnPriceClaimedAction) OnPriceClaimedAction();
}

void PopupOffer::SetTitle(const std::string& text) {
    if (auto* label = titleTextField.Get()) label->SetText(text);
}

void PopupOffer::SetDescription(const std::string& text) {
    if (auto* label = descriptionTextField.Get()) label->SetText(text);
}

void PopupOffer::SetOfferImage(const std::string& sprite) {
    if (auto* image = offerImage.Get()) image->SetSprite(sprite);
}

void PopupOffer::DisableMainImage() {
    // Hides the image's whole object; a later SetOfferImage changes the sprite but does not show
    // it again.
    if (auto* image = offerImage.Get()) image->Owner().SetActive(false);
}

std::string PopupOffer::GetTitle() const {
    auto* label = titleTextField.Get();
    return label ? label->Text() : std::string();
}

std::string PopupOffer::GetDescription() const {
    auto* label = descriptionTextField.Get();
    return label ? label->Text() : std::string();
}

std::optional<std::string> PopupOffer::GetOfferSprite() const {
    auto* image = offerImage.Get();
    // An absent image and an image without a sprite give the same answer.
    if (!image || image->sprite.empty()) return std::nullopt;
    return image->sprite;
}

void PopupOffer::SetDirectClaimButton(const std::string& text, const std::string& sprite) {
    SetButton(directClaimButton, text, sprite);
}

void PopupOffer::SetRewardedButton(const std::string& text, const std::string& sprite) {
    SetButton(rewardedButton, text, sprite);
}

void PopupOffer::SetPriceButton(const std::string& text, const std::string& sprite) {
    SetButton(priceButton, text, sprite);
}

void PopupOffer::ReplaceDirectClaimButtonText(const std::string& value, const std::string& identifier) {
    // The replacement uses up the identifier, so unless the value contains it, a second call finds
    // nothing until the label's text is set anew.
    ReplaceText(directClaimButton, value, identifier);
}

void PopupOffer::ReplacePriceButtonText(const std::string& value, const std::string& identifier) {
    ReplaceText(priceButton, value, identifier);
}

void PopupOffer::SetPriceText(const KivCore::Decimal& price) {
    // The empty sprite keeps the button's image. A price of 4.5 shows as "5$"; the rounding
    // affects only the text, not what CheckPrice compares.
    SetPriceButton(WholeNumberText(price) + "$", "");
}

bool PopupOffer::CheckPrice(const KivCore::Decimal& currentPrice, const KivCore::Decimal& targetPrice) {
    // Recorded even when the price cannot be paid or the button is absent.
    LastPrice = targetPrice;
    // An exact match is enough: 10 against a price of 10 is affordable.
    const bool affordable = currentPrice >= targetPrice;
    // Not permanent, so a new check can switch the button back after the balance changes.
    if (PopupButton* b = priceButton.Get()) b->SetInteractable(affordable, false);
    return affordable;
}

void PopupOffer::SetAdditionalTextField(const std::string& text, size_t index) {
    if (auto* label = Entry(additionalDescriptionTextFieldList, index)) label->SetText(text);
}

void PopupOffer::SetAdditionalImage(const std::string& sprite, size_t index) {
    if (auto* image = Entry(additionalImageList, index)) image->SetSprite(sprite);
}

engine::UiLabel* PopupOffer::GetAdditionalTextField(size_t index) const {
    return Entry(additionalDescriptionTextFieldList, index);
}

engine::UiImage* PopupOffer::GetAdditionalImage(size_t index) const {
    return Entry(additionalImageList, index);
}

engine::SceneObject* PopupOffer::GetAdditionalRoot(size_t index) const {
    return Entry(additionalRootList, index);
}

engine::UiButton* PopupOffer::GetAdditionalButton(size_t index) const {
    return Entry(additionalButtonList, index);
}

void PopupOffer::SetAdditionalAction(Action action, const std::string& key) {
    // Setting a key again replaces its action; nothing is combined here, unlike the claim actions.
    AdditionalActionDict[key] = std::move(action);
}

PopupOffer::Action PopupOffer::GetAdditionalAction(const std::string& key) const {
    // Looked up with find, because operator[] would insert an empty action and is not available in
    // a const method.
    auto it = AdditionalActionDict.find(key);
    return it == AdditionalActionDict.end() ? Action() : it->second;
}

}  // namespace KivExtras::MonetizationSystems
