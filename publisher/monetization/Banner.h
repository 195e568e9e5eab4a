#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiCanvas.h"

namespace KivExtras::MonetizationSystems {

// Placeholder for the banner area: shows its root once the ad scheduler has
// started its ads, or at once in a scene without a scheduler.
class Banner : public engine::Component {
public:
    static constexpr float kReferencePixelsPerUnit = 115;

    engine::Ref<engine::UiCanvas> canvasScaler;
    engine::Ref<engine::SceneObject> root;

    static bool iOS() { return false; }
    static bool Android() { return true; }
    static bool EnableBannerCanvas();

    bool IsInit() const { return _isInit; }
    // The banner canvas's sprite density once the banner is active; the
    // engine's canvases scale by resolution only, so it is kept here.
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }

    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void ActivateBanner();

    bool _isInit = false;
    // Set while the activation waits in the scheduler's init callback; a
    // disable takes it back out.
    bool awaitingAdsInit_ = false;
    float referencePixelsPerUnit_ = 100;
};

}  // namespace KivExtras::MonetizationSystems
