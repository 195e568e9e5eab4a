#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"

namespace Project {

class BoosterData;

// The widget of one timed booster: a tap spends a stored booster or plays a
// rewarded ad, then the effect holds for cooldownSeconds while the cooldown
// image fills. The kinds apply and remove their effect.
class BoosterBase : public engine::Component {
public:
    static constexpr const char* kCountTag = "#count";
    static constexpr const char* kPlacementPrefix = "RW_Booster_";
    static constexpr int kMaxCooldownSeconds = 3600;

    const BoosterData* data = nullptr;
    engine::Ref<engine::UiLabel> boosterCountText;  // authored text holding "#count"
    engine::Ref<engine::SceneObject> rwRoot;        // the ad mark, up while none is stored
    engine::Ref<engine::SceneObject> mainRoot;      // while idle
    engine::Ref<engine::SceneObject> cooldownRoot;  // while active
    engine::Ref<engine::UiImage> cooldownImage;
    engine::Ref<engine::UiButton> activateButton;
    int cooldownSeconds = 120;

    bool IsOnCooldown = false;
    std::string _cachedCountText;
    bool IsInteractionDisabled = false;
    std::function<void()> FinishedAction;
    std::function<void()> StartedAction;
    engine::TweenHandle _cooldownTween;
    bool _isRwActive = false;

    const BoosterData* Data() const { return data; }
    engine::UiButton* ActivateButton() const { return activateButton.Get(); }
    const std::string& GetID() const;

    // Once per widget: later calls only refresh the faces.
    virtual void Build();
    virtual int GetCurrentBoosterCount() const;
    virtual void OnActivated() {}
    virtual void OnDeActivated() {}
    // Ends a running period at once, with its closing steps.
    virtual void ResetBooster();
    virtual void UpdateBooster();
    virtual bool CanRW() const { return true; }
    virtual bool CanBoost() const { return GetCurrentBoosterCount() > 0; }

    // The problem with an asset's period length or with the kind's strength
    // (its field, value and largest value), naming the field; empty when both
    // can be used.
    static std::string CheckTuning(const BoosterData& data, const char* field, int value, int max);

    // What a tap on the activate button does.
    void OnActivateClicked();
    void StartCooldown();

    // A widget that goes away mid-period takes its effect with it: the bonus
    // table outlives the scene.
    void OnDestroyed() override;

private:
    void OnRewarded();
    bool _isBuilt = false;
};

}  // namespace Project
