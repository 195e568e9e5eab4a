#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace KivCore {

enum class UpdateTypeEnums { None = 0, Normal = 1, Fixed = 2, Late = 3, Unscaled = 4 };

enum class ActivationTypeEnums { None = 0, Enable = 1, Start = 2, Manuel = 3 };

// A scene behaviour ticked by KComponentManager in the timing it names. It
// joins the manager's lists while enabled, and is activated when enabled, on
// its first frame or on request (ActivateManuel); it may be paused. Each state
// change also fires its callback, when one is set.
class KComponentBase : public engine::Component {
public:
    UpdateTypeEnums updateType = UpdateTypeEnums::Normal;
    ActivationTypeEnums activationType = ActivationTypeEnums::Enable;
    std::function<void()> onActivatedEvent;
    std::function<void()> onDeActivatedEvent;
    std::function<void()> onTickedEvent;
    std::function<void()> onPausedEvent;
    std::function<void()> onResumedEvent;

    UpdateTypeEnums UpdateType() const { return updateType; }
    ActivationTypeEnums ActivationType() const { return activationType; }
    bool IsComponentActive() const { return isComponentActive_; }
    bool IsComponentPaused() const { return isComponentPaused_; }

    virtual void OnComponentActivated() = 0;
    virtual void OnComponentDeActivated() = 0;
    // delta in seconds, of the timing the component is ticked in.
    virtual void OnComponentTicked(float delta) = 0;
    virtual void PauseComponent();
    virtual void ResumeComponent();
    virtual bool CanUpdateComponent() const { return isComponentActive_ && !isComponentPaused_; }

    void ActivateManuel();
    void ActivateComponent();
    void DeActivateComponent();
    void TickComponent(float delta);

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    bool isComponentActive_ = false;
    bool isComponentPaused_ = false;
};

}  // namespace KivCore
