/*
 * Polls the pointer once per managed update and routes it to one IDraggable, from press through
 * hold to release. The press picks the target with a physics query at the pointer's world
 * position, and later steps reach it through CurrentDraggable, which stops answering once the
 * component is going away. Start and end are published on RBuss after the draggable has handled
 * them. Updates arrive only between OnEnable and OnDisable.
 */
#include "gameplay/drag/DragManager.h"

#include "core/camera/CameraStatic.h"
#include "core/camera/UIHelper.h"
#include "core/events/RBuss.h"
#include "core/update/UpdateManager.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem.h"
#include "gameplay/drag/IDraggable.h"
#include "gameplay/shooters/DragREvents.h"

namespace Project {

void DragManager::KAwake() {
    Instance = InitSingleton<DragManager>();
    KManagerBase::KAwake();
}

void DragManager::OnEnable() {
    KManagerBase::OnEnable();
    KivCore::UpdateManager::Register(static_cast<KivCore::IUpdateable*>(this));
}

void DragManager::OnDisable() {
    KManagerBase::OnDisable();
    KivCore::UpdateManager::Unregister(static_cast<KivCore::IUpdateable*>(this));
}

engine::Camera* DragManager::Cam() const {
    return KivCore::CameraStatic::MainCamera();
}

IDraggable* DragManager::CurrentDraggable() const {
    // current_ is a raw pointer that cannot tell when its object dies, so currentLife_ is asked
    // first.
    return currentLife_ && !currentLife_->IsDestroying() ? current_ : nullptr;
}

void DragManager::Forget() {
    current_ = nullptr;
    currentLife_.Reset();
}

void DragManager::ManagedUpdate() {
    engine::Input& input = GetWorld().Get<engine::Input>();
    // One step per update, with the press first: the frame that starts a drag does not also move
    // it.
    if (input.PointerDown())
        OnDragStarted();
    else if (input.PointerHeld())
        OnDragging();
    else if (input.PointerUp())
        OnDragEnded();
}

bool DragManager::PointerWorld(engine::Vec2& out) const {
    engine::Camera* cam = Cam();
    if (!cam) return false;
    engine::Vec2 screen = KivCore::CameraStatic::PointerPosition();
    out = cam->ScreenToWorld({screen.x, screen.y, 0}).XY();
    return true;
}

void DragManager::OnDragStarted() {
    Forget();
    if (KivCore::UIHelper::IsMouseOverUI() || GetWorld().Get<engine::Input>().PressConsumedByUi()) return;
    engine::Vec2 origin;
    if (!PointerWorld(origin)) return;
    GetWorld().Get<engine::PhysicsSystem>().OverlapPointAll(origin, hits_, dragLayer);
    for (engine::Collider* collider : hits_) {
        // Colliders without a body are passed over, since the draggable is looked up on the body's
        // owner.
        engine::RigidBody* body = collider ? collider->AttachedBody() : nullptr;
        if (!body) continue;
        IDraggable* draggable = body->Owner().GetComponent<IDraggable>();
        if (!draggable) continue;
        // The first hit that agrees wins; one that refuses lets the search go on to those beneath
        // it.
        if (draggable->CanDrag()) {
            // Set before the calls below, so that the draggable and the subscribers already see it
            // as current.
            current_ = draggable;
            // The draggable must also be an engine component. Otherwise this reference is null and
            // the drag gets no further steps.
            currentLife_ = dynamic_cast<engine::Component*>(draggable);
            draggable->OnDragStarted(origin);
            KivCore::RBuss::Publish(DragREvents::DragStartedREvent(draggable));
            return;
        }
        Forget();
    }
}

void DragManager::OnDragging() {
    IDraggable* draggable = CurrentDraggable();
    engine::Vec2 at;
    if (draggable && PointerWorld(at)) draggable->OnDragging(at);
}

void DragManager::OnDragEnded() {
    IDraggable* draggable = CurrentDraggable();
    if (!draggable) {
        Forget();
        return;
    }
    engine::Vec2 at;
    PointerWorld(at);
    draggable->OnDragEnded(at);
    // A merge destroys the dragged shooter: subscribers get the pointer only.
    KivCore::RBuss::Publish(DragREvents::DragEndedREvent(draggable));
    // Cleared last: until then CurrentDraggable still answers for a draggable that survived the
    // drop.
    Forget();
}

}  // namespace Project
