#include "gameplay/tutorial_tasks/TutorialSteps.h"

#include "core/ports/PublisherPort.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "gameplay/upgrades/ShooterUpgradeButton_AddShooter.h"

namespace Project {

void TutorialSteps::ReportStart(const TutorialStep& step) {
    auto& port = KivCore::PublisherPort::Get();
    port.TutorialStart(step.index, step.id);
    port.PubEvent(step.startedKey);
}

void TutorialSteps::ReportEnd(const TutorialStep& step) {
    auto& port = KivCore::PublisherPort::Get();
    port.TutorialEnd(step.index, step.id);
    port.PubEvent(step.finishedKey);
}

void TutorialSteps::ReportEndEventFirst(const TutorialStep& step) {
    auto& port = KivCore::PublisherPort::Get();
    port.PubEvent(step.finishedKey);
    port.TutorialEnd(step.index, step.id);
}

ShooterSlot* TutorialSteps::FirstFilledSlot(const std::vector<engine::Ref<ShooterSlot>>& slots) {
    for (const auto& slot : slots)
        if (slot && !slot->IsEmpty()) return slot.Get();
    return nullptr;
}

ShooterSlot* TutorialSteps::FirstPlaceableSlot(const std::vector<engine::Ref<ShooterSlot>>& slots) {
    for (const auto& slot : slots)
        if (slot && slot->CanPlace()) return slot.Get();
    return nullptr;
}

bool TutorialSteps::IsInventorySlot(const ShooterSlot* slot) {
    if (!slot) return false;
    for (const auto& inventory : ShooterStatic::InventoryShooterSlotList)
        if (inventory == slot) return true;
    return false;
}

void TutorialSteps::SetShooterLocked(const engine::Ref<ShooterBase>& shooter, bool locked) {
    // A merge destroys its shooters; one on its way out needs no lock.
    if (shooter && !shooter->IsDestroying()) shooter->IsInteractionDisabled = locked;
}

void TutorialSteps::SetPurchaseButtonLocked(bool locked) {
    if (ShooterUpgradeButton_AddShooter* button = ShooterStatic::PurchaseButton.Get())
        button->IsInteractionDisabled = locked;
}

engine::SceneObject* TutorialSteps::PurchaseButtonObject() {
    ShooterUpgradeButton_AddShooter* button = ShooterStatic::PurchaseButton.Get();
    return button ? &button->Owner() : nullptr;
}

bool TutorialSteps::CanPurchaseShooter() {
    ShooterUpgradeButton_AddShooter* button = ShooterStatic::PurchaseButton.Get();
    return button && button->CanPurchase();
}

}  // namespace Project
