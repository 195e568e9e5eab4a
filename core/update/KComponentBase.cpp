/*
 * Ties a component's life to the manager: enabling adds it to the manager's lists, disabling
 * removes it. The activation type decides which hook activates it, and the active and paused flags
 * are kept apart, so a paused component stays paused through a deactivation. TickComponent checks
 * neither flag; CanUpdateComponent is there for the caller to ask.
 */
#include "core/update/KComponentBase.h"

#include "core/update/KComponentManager.h"
#include "core/util/Errors.h"

namespace KivCore {

namespace {
void Fire(const std::function<void()>& callback) {
    if (callback) callback();
}
}  // namespace

void KComponentBase::OnEnable() {
    KComponentManager* manager = KComponentManager::Instance.Get();
    // Thrown into the engine's hook guard, which names the object in its log line.
    if (!manager)
        throw InvalidOperationError("KComponentManager.Instance must exist before a component is enabled");
    manager->AddKComponent(this);
    if (activationType == ActivationTypeEnums::Enable) ActivateComponent();
}

void KComponentBase::OnFirstFrame() {
    if (activationType == ActivationTypeEnums::Start) ActivateComponent();
}

void KComponentBase::OnDisable() {
    // Without a manager there is no list to leave (it went first, at teardown).
    if (KComponentManager* manager = KComponentManager::Instance.Get()) manager->RemoveKComponent(this);
    // Components of the other activation types stay active through a disable, until
    // DeActivateComponent is called.
    if (activationType == ActivationTypeEnums::Enable) DeActivateComponent();
}

void KComponentBase::ActivateManuel() {
    if (activationType == ActivationTypeEnums::Manuel) ActivateComponent();
}

void KComponentBase::ActivateComponent() {
    if (isComponentActive_) return;
    // Set before the hook and callback run, so a nested ActivateComponent from either returns at
    // once instead of recursing.
    isComponentActive_ = true;
    OnComponentActivated();
    Fire(onActivatedEvent);
}

void KComponentBase::DeActivateComponent() {
    if (!isComponentActive_) return;
    isComponentActive_ = false;
    OnComponentDeActivated();
    Fire(onDeActivatedEvent);
}

void KComponentBase::PauseComponent() {
    isComponentPaused_ = true;
    Fire(onPausedEvent);
}

void KComponentBase::ResumeComponent() {
    isComponentPaused_ = false;
    Fire(onResumedEvent);
}

void KComponentBase::TickComponent(float delta) {
    OnComponentTicked(delta);
    Fire(onTickedEvent);
}

}  // namespace KivCore
