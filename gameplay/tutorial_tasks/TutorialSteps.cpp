/*
 * Carries out the work the tutorial tasks have in common: reporting, locking, pointing hands and
 * searching slots. The class holds no state; a task passes in its step and keeps the hand or
 * shooter it gets back, so that its own OnFinished can undo what its activation did. Locks are
 * written straight to the shooter or to the button in ShooterStatic, and missing objects are
 * passed over.
 */
#include "gameplay/tutorial_tasks/TutorialSteps.h"

#include "core/events/RBuss.h"
#include "core/ports/PublisherPort.h"
#include "engine/log/Log.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "gameplay/upgrades/ShooterUpgradeButton_AddShooter.h"

namespace Project {

void TutorialSteps::ReportStart(const TutorialStep& step) {
    auto& port = KivCore::PublisherPort::Get();
    port.TutorialStart(step.index, step.id);
    port.PubEvent(step.startedKey, {});
}

void TutorialSteps::ReportEnd(const TutorialStep& step) {
    auto& port = KivCore::PublisherPort::Get();
    port.TutorialEnd(step.index, step.id);
    port.PubEvent(step.finishedKey, {});
}

void TutorialSteps::ReportEndEventFirst(const TutorialStep& step) {
    auto& port = KivCore::PublisherPort::Get();
    port.PubEvent(step.finishedKey, {});
    port.TutorialEnd(step.index, step.id);
}

// The handler outlives this call, so it captures the step by value. It keeps the task as a plain
// pointer, which the subscription's tie to the task's owner covers, and First limits it to one
// purchase.
engine::Ref<KivExtras::TutorialHandUITapper> TutorialSteps::AwaitPurchase(KivExtras::KTutorialTask& task,
                                                                          const TutorialStep& step,
                                                                          const std::string& tapperTemplate) {
    KivExtras::KTutorialTask* self = &task;
    task.ActiveDisposableList.push_back(
        KivCore::RBuss::OnEvent<ShooterREvents::ShooterPurchasedREvent>()
            .First()
            .TakeUntilDestroy(task.Owner())
            .Subscribe([self, step](const ShooterREvents::ShooterPurchasedREvent&) {
                ReportEnd(step);
                self->Complete();
            }));
    // Unlocked only after the subscription stands, so no purchase can slip in unheard.
    SetPurchaseButtonLocked(false);
    engine::Ref<KivExtras::TutorialHandUITapper> tapper =
        SpawnHand<KivExtras::TutorialHandUITapper>(tapperTemplate, task.Owner());
    // Without a tapper the button is still unlocked and the purchase still completes the step;
    // only the pointer is absent.
    if (tapper) {
        tapper->Build(PurchaseButtonObject(), true);
        tapper->Owner().SetActive(true);
    }
    return tapper;
}

// DestroyHand also empties the caller's reference, which the tasks test on activation to see
// whether they already run.
void TutorialSteps::EndPurchaseWait(engine::Ref<KivExtras::TutorialHandUITapper>& tapper) {
    SetPurchaseButtonLocked(true);
    DestroyHand(tapper);
}

engine::Ref<ShooterBase> TutorialSteps::UnlockShooterOn(const ShooterSlot* slot) {
    if (!slot) return {};
    // The caller gets the shooter rather than the slot, so it can lock the same shooter later even
    // after it has been dragged elsewhere.
    engine::Ref<ShooterBase> shooter = slot->PlacedShooter;
    SetShooterLocked(shooter, false);
    return shooter;
}

void TutorialSteps::PointHand(KivExtras::TutorialHandUIMover* hand, engine::SceneObject* from,
                              engine::SceneObject* to, const std::string& warning) {
    if (from && to) {
        if (hand) hand->Build(from, to, true);
        return;
    }
    // The steps before provide both ends in normal play; without them there
    // is nothing to point at, yet the step still ends when its goal is met.
    engine::Log::Warning(warning);
    if (hand) hand->Owner().SetActive(false);
}

// List order decides between several filled slots; empty references are skipped, and null means
// that none is filled.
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
    // No slot counts as outside the inventory.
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
    // Without a button the answer is no, so a task waiting for the coins goes on waiting.
    return button && button->CanPurchase();
}

}  // namespace Project
