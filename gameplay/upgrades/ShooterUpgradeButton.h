#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/util/KeyValueDict.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "gameplay/shooters/ShooterUpgradeButtonREvents.h"

namespace Project {

struct ShooterButtonInfo;

// A button of the upgrade panel that spends coins. Its price grows with its
// purchase count (saved in the progress record's global entry); when the coins
// do not suffice it turns into a button that grants the same purchase for a
// rewarded ad.
class ShooterUpgradeButton : public engine::Component {
public:
    using UpgradeButtonClickedREvent = ShooterUpgradeButtonREvents::UpgradeButtonClickedREvent;
    using EventList = std::vector<std::function<void()>>;
    static constexpr float kRefreshInterval = 0.5f;
    static constexpr float kRewardFaceDelay = 1.0f;

    std::string id;
    engine::Ref<engine::UiLabel> purchaseCountText;
    engine::Ref<engine::UiLabel> priceText;  // its authored text holds "#price"
    engine::Ref<engine::UiButton> purchaseButton;
    engine::Ref<engine::UiButton> rwButton;
    engine::Ref<engine::SceneObject> warningRoot;
    // Key: purchase index; value: the price step.
    KivCore::KeyValueDict<int, int64_t> priceDict;
    EventList onRewardEvent;
    EventList onMainEvent;
    bool IsInteractionDisabled = false;

    // OnBuilt the first time, ReBuild afterwards.
    void Build();
    virtual void OnBuilt();
    virtual void ReBuild() { UpdateButton(); }
    virtual void Load() {}
    virtual void UpdateButton();
    virtual bool CanRW() { return true; }
    virtual bool TryPurchase() { return CanPurchase(); }
    virtual bool CanPurchase();
    // The price of the purchase made at that count: the sum over i = 0..count
    // of the step nearest to i; 0 for a negative count.
    virtual int64_t GetPrice(int purchaseCount) const;
    virtual void OnPurchased() {}
    virtual ~ShooterUpgradeButton() = default;

    // Until the first stage builds the button (a second after the start) its
    // texts show the saved values, never their authored templates.
    void OnFirstFrame() override;
    virtual void ShowSaved();

    void UpdateWarning();
    // Greys the faces and drops the mark while the button takes no taps.
    void ShowInteraction();
    void UpdatePrice();
    void CheckRwRoot();
    void OnPurchaseButtonClicked();
    static void ShowWarning(const std::string& warningText);
    void Purchase();
    const std::string& GetID() const { return id; }
    int GetPurchasedCount() const;
    bool IsBuilt() const { return _isBuilt; }
    bool IsRwActivated() const { return _isRwActivated; }

    // The value of the entry whose key is nearest to `wanted`, the earlier
    // entry on ties; 0 for an empty table.
    template <class V>
    static V NearestValue(int wanted, const KivCore::KeyValueDict<int, V>& table) {
        int64_t best = INT64_MAX;
        V value{};
        for (const auto& pair : table.keyValuePairs) {
            int64_t d = static_cast<int64_t>(pair->key) - wanted;
            if (d < 0) d = -d;
            if (d < best) {
                best = d;
                value = pair->value;
            }
        }
        return value;
    }

protected:
    // Keeps the authored templates before any text is written over them.
    void CacheTexts();
    virtual void CacheOwnTexts() {}
    // The saved count, read without adding an entry to the record.
    int SavedPurchaseCount() const;

    // Fetched from the live record on every use: a reset of the record
    // replaces the object, and a kept one would no longer be saved.
    ShooterButtonInfo& ButtonInfo() const;

private:
    engine::Routine RefreshLoop();
    void WritePrice(int64_t price);

    std::string _cachedPriceText;
    std::optional<int64_t> _writtenPrice;
    bool _textsCached = false;
    bool _isBuilt = false;
    bool _isRwActivated = false;
    bool _rwReady = false;  // the ad face's delay has passed
    engine::TweenHandle _delayTween;
};

}  // namespace Project
