#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "gameplay/shooters/ShooterSlot.h"
#include "services/tutorial/KTutorialTask.h"
#include "services/tutorial/TutorialHandUIMover.h"
#include "services/tutorial/TutorialHandUITapper.h"

namespace Project {

class ShooterBase;

// The analytics identity of one tutorial step.
struct TutorialStep {
    int index;
    const char* id;
    const char* startedKey;
    const char* finishedKey;
};

// What the tutorial tasks share: their step reports to the analytics layer
// (through the publisher port, which the publisher layer fills in), the
// pointing hands made from templates, and the slot searches.
class TutorialSteps {
public:
    TutorialSteps() = delete;

    // The core step event, then the publisher event of the Started key.
    static void ReportStart(const TutorialStep& step);
    // The core step-finish event, then the publisher event of the Finished key.
    static void ReportEnd(const TutorialStep& step);
    // The same two the other way round.
    static void ReportEndEventFirst(const TutorialStep& step);

    // A hand made from its template under the task's object; null, with the
    // engine's error logged, for an unknown template or one without T.
    template <class T>
    static T* SpawnHand(const std::string& templateName, engine::SceneObject& parent) {
        engine::SceneObject* clone = parent.GetWorld().Instantiate(templateName, &parent);
        if (!clone) return nullptr;
        if (T* hand = clone->GetComponentInChildren<T>(true)) return hand;
        parent.GetWorld().Destroy(clone);
        return nullptr;
    }
    template <class T>
    static void DestroyHand(engine::Ref<T>& hand) {
        if (hand) hand->GetWorld().Destroy(&hand->Owner());
        hand.Reset();
    }

    // Unlocks the add-shooter button and points a tapper made from the
    // template at it; the next purchase reports the step's end and completes
    // the task.
    static engine::Ref<KivExtras::TutorialHandUITapper> AwaitPurchase(KivExtras::KTutorialTask& task,
                                                                      const TutorialStep& step,
                                                                      const std::string& tapperTemplate);
    // Locks the button again and removes the tapper.
    static void EndPurchaseWait(engine::Ref<KivExtras::TutorialHandUITapper>& tapper);
    // The shooter on the slot, unlocked; none without a slot.
    static engine::Ref<ShooterBase> UnlockShooterOn(const ShooterSlot* slot);
    // Sets the hand gliding between the two objects; when either is missing
    // the hand is hidden and the warning logged.
    static void PointHand(KivExtras::TutorialHandUIMover* hand, engine::SceneObject* from,
                          engine::SceneObject* to, const std::string& warning);

    static ShooterSlot* FirstFilledSlot(const std::vector<engine::Ref<ShooterSlot>>& slots);
    static ShooterSlot* FirstPlaceableSlot(const std::vector<engine::Ref<ShooterSlot>>& slots);
    static bool IsInventorySlot(const ShooterSlot* slot);
    // Where a shooter sits on the slot: its snap point, or the slot itself.
    static engine::SceneObject* SnapPoint(ShooterSlot& slot) {
        return slot.SnapRoot() ? slot.SnapRoot() : &slot.Owner();
    }
    // Locks or unlocks one shooter for dragging, when it is still there.
    static void SetShooterLocked(const engine::Ref<ShooterBase>& shooter, bool locked);
    // Locks or unlocks the add-shooter button, when there is one.
    static void SetPurchaseButtonLocked(bool locked);
    static engine::SceneObject* PurchaseButtonObject();
    static bool CanPurchaseShooter();
};

}  // namespace Project
