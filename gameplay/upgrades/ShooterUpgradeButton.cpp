/*
 * Runs one upgrade card: its price, purchase count, warning mark and the switch between the coin
 * face and the rewarded face. The first Build wires up the interaction lock, the click listeners
 * and a refresh loop; later ones go to ReBuild. The loop and each purchase call UpdateButton,
 * which redraws the card from the coin stock and the count saved under id. A tap either spends
 * coins or, when CanRW allows, asks the port for a reward; both ways end in Purchase, which raises
 * and saves the count.
 */
#include "gameplay/upgrades/ShooterUpgradeButton.h"

#include <climits>

#include "core/events/RBuss.h"
#include "core/ports/PublisherPort.h"
#include "core/save/KSaver.h"
#include "core/util/NumberHelper.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/damage/DamageNumberManager.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "services/stock/StockStatic.h"

namespace Project {

using KivCore::KSaver;
using KivExtras::StockStatic;
using KivExtras::StockTypes;

// Stage index -1 is the global entry, so the count carries over from stage to stage.
ShooterButtonInfo& ShooterUpgradeButton::ButtonInfo() const {
    return KSaver::GetSaveData<ShooterSave>().GetStageInfo(-1).GetShooterButtonInfo(id);
}

int ShooterUpgradeButton::GetPurchasedCount() const {
    return ButtonInfo().purchaseCount;
}

void ShooterUpgradeButton::Build() {
    if (!_isBuilt)
        OnBuilt();
    else
        ReBuild();
}

void ShooterUpgradeButton::OnBuilt() {
    if (rwButton) rwButton->Owner().SetActive(false);
    if (purchaseButton) purchaseButton->Owner().SetActive(true);
    ShooterStatic::IsInteractionDisabledRP
        .Subscribe([this](bool disabled) {
            IsInteractionDisabled = disabled;
            // Until the build is marked done, a lock value arriving here is only stored;
            // UpdateButton shows it at the end of OnBuilt.
            if (_isBuilt) ShowInteraction();
        })
        .AddTo(*this);
    _isBuilt = true;
    CacheTexts();
    GetWorld().Get<engine::RoutineSystem>().Start(this, RefreshLoop());
    engine::Ref<ShooterUpgradeButton> self(this);
    for (auto& button : {purchaseButton, rwButton})
        if (button)
            button->AddClickListener([self] {
                if (self) self->OnPurchaseButtonClicked();
            });
    Load();
    UpdateButton();
}

// The label's authored text is the template holding the #price tag, so it must be read before
// WritePrice replaces it. ShowSaved and OnBuilt both call this, and the flag keeps the second call
// from caching a finished price as the template.
void ShooterUpgradeButton::CacheTexts() {
    if (_textsCached) return;
    _textsCached = true;
    if (priceText) _cachedPriceText = priceText->Text();
    _writtenPrice.reset();
    CacheOwnTexts();
}

void ShooterUpgradeButton::OnFirstFrame() {
    if (!_isBuilt) ShowSaved();
}

// Looks the record up with the Find calls and takes a missing one as 0 purchases.
int ShooterUpgradeButton::SavedPurchaseCount() const {
    const StageInfo* global = KSaver::GetSaveData<ShooterSave>().FindStageInfo(-1);
    const ShooterButtonInfo* info = global ? global->FindShooterButtonInfo(id) : nullptr;
    return info ? info->purchaseCount : 0;
}

void ShooterUpgradeButton::ShowSaved() {
    CacheTexts();
    int count = SavedPurchaseCount();
    if (purchaseCountText) purchaseCountText->SetText(std::to_string(count));
    WritePrice(GetPrice(count));
    // Nothing takes a tap before the build: the price shows, greyed, unmarked.
    if (rwButton) rwButton->Owner().SetActive(false);
    if (purchaseButton) {
        purchaseButton->Owner().SetActive(true);
        purchaseButton->SetInteractable(false);
    }
    if (warningRoot) warningRoot->SetActive(false);
}

engine::Routine ShooterUpgradeButton::RefreshLoop() {
    while (true) {
        co_await engine::Wait::Seconds(kRefreshInterval);
        UpdateButton();
    }
}

// CheckRwRoot comes before ShowInteraction because it may clear _rwReady, which decides whether
// the rewarded face takes taps.
void ShooterUpgradeButton::UpdateButton() {
    if (purchaseCountText) purchaseCountText->SetText(std::to_string(GetPurchasedCount()));
    UpdateWarning();
    UpdatePrice();
    CheckRwRoot();
    ShowInteraction();
}

void ShooterUpgradeButton::UpdateWarning() {
    // The mark invites a tap, so a locked button never shows it.
    if (warningRoot) warningRoot->SetActive(CanPurchase() && !IsInteractionDisabled);
}

void ShooterUpgradeButton::ShowInteraction() {
    // A face that takes no taps is greyed, so a locked card looks locked.
    if (purchaseButton) purchaseButton->SetInteractable(!IsInteractionDisabled);
    if (rwButton) rwButton->SetInteractable(_rwReady && !IsInteractionDisabled);
    if (warningRoot && IsInteractionDisabled) warningRoot->SetActive(false);
}

void ShooterUpgradeButton::UpdatePrice() {
    WritePrice(GetPrice(GetPurchasedCount()));
}

void ShooterUpgradeButton::WritePrice(int64_t price) {
    if (!priceText) return;
    // Checked twice a second for every card; the text is built only when the
    // price moved.
    if (_writtenPrice == price) return;
    _writtenPrice = price;
    std::string shown = price <= 0 ? "FREE" : KivCore::NumberHelper::ToAbbreviate(price, false);
    priceText->SetText(ShooterStatic::ReplaceTag(_cachedPriceText, "#price", shown));
}

// Coins come first: the rewarded face shows only while the price is out of reach and CanRW holds.
// The callbacks of the face in use run on every pass, not just on a switch, so they must bear
// repetition.
void ShooterUpgradeButton::CheckRwRoot() {
    if (CanPurchase() || !CanRW()) {
        _delayTween.Kill();
        _isRwActivated = false;
        _rwReady = false;
        if (rwButton) rwButton->Owner().SetActive(false);
        if (purchaseButton) purchaseButton->Owner().SetActive(true);
        for (auto& f : onMainEvent)
            if (f) f();
        return;
    }
    if (rwButton) rwButton->Owner().SetActive(true);
    // Only the switch to the rewarded face starts the delay. Later refreshes leave it running;
    // restarting it each time could keep the face from ever becoming ready.
    if (!_isRwActivated) {
        _rwReady = false;
        if (rwButton) rwButton->SetInteractable(false);
        _isRwActivated = true;
        _delayTween.Kill();
        engine::Ref<ShooterUpgradeButton> self(this);
        _delayTween = GetWorld()
                          .Get<engine::TweenSystem>()
                          .DelayedCall(kRewardFaceDelay,
                                       [self] {
                                           if (!self) return;
                                           self->_rwReady = true;
                                           self->ShowInteraction();
                                       })
                          .SetLink(this);
    }
    if (purchaseButton) purchaseButton->Owner().SetActive(false);
    for (auto& f : onRewardEvent)
        if (f) f();
}

bool ShooterUpgradeButton::CanPurchase() {
    return static_cast<int64_t>(StockStatic::GetStockRounded(StockTypes::Coin)) >=
           GetPrice(GetPurchasedCount());
}

// The price is a running total: for a count of 2 the values for 0, 1 and 2 are added, so 10 apiece
// gives 30. INT_MAX is turned away because i <= purchaseCount would then always hold and ++i would
// overflow.
int64_t ShooterUpgradeButton::GetPrice(int purchaseCount) const {
    if (purchaseCount < 0 || purchaseCount == INT_MAX) return 0;
    int64_t sum = 0;
    for (int i = 0; i <= purchaseCount; ++i) sum += NearestValue(i, priceDict);
    return sum;
}

void ShooterUpgradeButton::OnPurchaseButtonClicked() {
    if (IsInteractionDisabled) return;
    // Taken at the tap, so the reward callback reports the same level even if a stage ends
    // meanwhile. With 4 completed, Upgrade is sent 5 and the event's level is 4.
    int completed = KSaver::GetSaveData<ShooterSave>().CompletedStageCount;
    KivCore::IPublisherPort& port = KivCore::PublisherPort::Get();
    if (TryPurchase()) {
        // Charged before Purchase raises the count; afterwards GetPrice would return the next,
        // higher total.
        StockStatic::DecreaseStock(StockTypes::Coin, static_cast<float>(GetPrice(GetPurchasedCount())));
        Purchase();
        port.Upgrade(id, false, false, 0, completed + 1, 0, 0);
        port.PubEvent(id, KivCore::PubParams::New().Set("level", completed).Set("no_rw", "true"));
        return;
    }
    if (!CanRW()) {
        ShowWarning("Can't purchase");
        return;
    }
    engine::Ref<ShooterUpgradeButton> self(this);
    port.ShowRewarded("RW_Upgrade_" + id, [self, completed](bool granted) {
        if (!granted) {
            ShowWarning("Can't purchase");
            return;
        }
        // The card may be gone when the answer arrives. The refusal above needs no card, but
        // everything from here on does.
        if (!self) return;
        self->Purchase();
        KivCore::PublisherPort::Get().Upgrade(self->id, true, false, 0, completed + 1, 0, 0);
        KivCore::PublisherPort::Get().PubEvent(self->id, KivCore::PubParams::New().Set("level", completed));
    });
}

void ShooterUpgradeButton::ShowWarning(const std::string& warningText) {
    ShooterStatic::ShowPointerText(DamageNumberManager::NumberTypes::Warning, warningText);
}

void ShooterUpgradeButton::Purchase() {
    // Goes out before the count rises; the redraw comes last, so it shows the new count and price.
    KivCore::RBuss::Publish(UpgradeButtonClickedREvent(this));
    ButtonInfo().purchaseCount += 1;
    KSaver::SaveData<ShooterSave>();
    OnPurchased();
    UpdateButton();
}

}  // namespace Project
