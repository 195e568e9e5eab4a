/*
 * Moves a shooter with the pointer and decides where it lands. The start of a drag records the
 * offset between shooter and pointer, each later step adds that offset to the pointer's world
 * position, and the release looks for a slot near the shooter itself. A failed drop puts the
 * shooter back on the slot it still holds, so that slot must not be cleared before the drop is
 * certain. The positions passed in by the caller are ignored in favour of the screen position,
 * which yOffset needs.
 */
#include "gameplay/drag/ShooterComp_Draggable.h"

#include <limits>

#include "core/camera/CameraStatic.h"
#include "core/camera/UIHelper.h"
#include "core/events/RBuss.h"
#include "engine/physics/PhysicsSystem.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "gameplay/shooters/ShooterSlot.h"
#include "gameplay/shooters/ShooterSpawner.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "gameplay/stage/StageBase.h"
#include "gameplay/stage/StageStatic.h"

namespace Project {

using KivCore::CameraStatic;

void ShooterComp_Draggable::Build(ShooterBase& shooter) {
    ShooterCompBase::Build(shooter);
}

engine::SceneObject* ShooterComp_Draggable::GetDraggedObject() {
    return Shooter ? &Shooter->Owner() : nullptr;
}

bool ShooterComp_Draggable::CanDrag() {
    // Without a shooter only the stage-wide flag decides.
    if (Shooter && (Shooter->IsDisplay || Shooter->IsInteractionDisabled)) return false;
    return !StageStatic::IsInteractionDisabled;
}

void ShooterComp_Draggable::OnDragStarted(engine::Vec2) {
    if (KivCore::UIHelper::IsMouseOverUI()) return;
    engine::Vec2 p = CameraStatic::PointerPosition();
    SetOffset({p.x, p.y, 0});
    if (Shooter) Shooter->SetCanShoot(false);
}

void ShooterComp_Draggable::OnDragging(engine::Vec2) {
    engine::Vec2 p = CameraStatic::PointerPosition();
    Move({p.x, p.y, 0});
}

void ShooterComp_Draggable::OnDragEnded(engine::Vec2) {
    if (!TryDrop()) RepositionToSlot();
}

void ShooterComp_Draggable::SetOffset(engine::Vec3 p) {
    engine::Camera* cam = CameraStatic::MainCamera();
    engine::SceneObject* object = GetDraggedObject();
    if (!cam || !object) return;
    // The distance from the camera to the plane z = 0: a camera at z = -10 gives 10.
    float depth = -cam->GetTransform().Position().z;
    // Taking yOffset off here but not in Move is what lifts the shooter. With yOffset 50 and the
    // pointer at y 300, the offset is measured from 250, so the first Move raises the shooter by
    // 50 pixels' worth of world space.
    engine::Vec3 w = cam->ScreenToWorld({p.x, p.y - yOffset, depth});
    _offset = object->GetTransform().Position() - w;
}

void ShooterComp_Draggable::Move(engine::Vec3 point) {
    engine::Camera* cam = CameraStatic::MainCamera();
    engine::SceneObject* object = GetDraggedObject();
    if (!cam || !object) return;
    float depth = -cam->GetTransform().Position().z;
    engine::Vec3 w = cam->ScreenToWorld({point.x, point.y, depth});
    // x and y follow the pointer, while z is the stored offset alone, so the depth stays constant
    // during the drag.
    object->GetTransform().SetPosition({w.x + _offset.x, w.y + _offset.y, _offset.z});
}

ShooterSlot* ShooterComp_Draggable::FindDropSlot() {
    engine::SceneObject* object = GetDraggedObject();
    if (!object) return nullptr;
    engine::Vec2 at = object->GetTransform().Position().XY();
    // Searches around the shooter, not the pointer; the two differ by the offset.
    GetWorld().Get<engine::PhysicsSystem>().OverlapCircleAll(at, kDropRadius, hits_, castMask);
    ShooterSlot* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (engine::Collider* collider : hits_) {
        if (!collider) continue;
        engine::RigidBody* body = collider->AttachedBody();
        // A slot's collider may sit on a child object, so the body's owner is preferred when there
        // is one.
        engine::SceneObject& owner = body ? body->Owner() : collider->Owner();
        ShooterSlot* slot = owner.GetComponent<ShooterSlot>();
        if (!slot) continue;
        float d = engine::Vec2::Distance(slot->GetTransform().Position().XY(), at);
        // Measured to the slot's own position, not to the collider's edge. Occupied and locked
        // slots compete too: if one of them is nearest, a free slot further off is not tried.
        if (d < bestDistance) {
            bestDistance = d;
            best = slot;
        }
    }
    return best;
}

bool ShooterComp_Draggable::TryDrop() {
    ShooterBase* dragged = Shooter.Get();
    if (!dragged) return false;
    ShooterSlot* target = FindDropSlot();
    if (!target || target->IsLocked) return false;
    if (target->CanPlace()) {
        // The old slot is released before the new one takes the shooter, so that two slots do not
        // hold it at once.
        if (ShooterSlot* from = dragged->Slot.Get()) from->ClearSlot();
        target->Place(dragged);
        // Saved before the event goes out, so subscribers run after the new placement has been
        // handed to the spawner's save.
        ShooterSpawner::SaveAll();
        KivCore::RBuss::Publish(ShooterREvents::ShooterPlacedREvent(dragged));
        return true;
    }
    ShooterBase* bottom = target->PlacedShooter.Get();
    // Dropping a shooter back over its own slot finds itself as the bottom one; that counts as a
    // failed drop and snaps it home.
    if (!bottom || bottom->Level != dragged->Level || bottom == dragged) return false;
    // The dragged shooter's slot is left alone until the merge has been made:
    // a merge that cannot be made sends the shooter back to it.
    ShooterBase* merged = nullptr;
    if (!ShooterStatic::TryMergeShooters(bottom, dragged, merged)) return false;
    merged->Owner().SetActive(true);
    merged->ReplaceToSlot();
    // Only the merged shooter is used from here on, because the merge may have destroyed the
    // dragged one.
    KivCore::RBuss::Publish(ShooterREvents::ShooterMergedREvent(merged));
    return true;
}

void ShooterComp_Draggable::RepositionToSlot() {
    ShooterBase* shooter = Shooter.Get();
    ShooterSlot* slot = shooter ? shooter->Slot.Get() : nullptr;
    // A shooter without a slot stays where it was released.
    if (!slot) return;
    engine::SceneObject* snap = slot->SnapRoot();
    shooter->GetTransform().SetPosition(snap ? snap->GetTransform().Position()
                                             : slot->GetTransform().Position());
    slot->Replace();
}

}  // namespace Project
