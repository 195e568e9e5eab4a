/*
 * Runs a repeating flight that offers one booster at a time. Build schedules the first call;
 * SelectRandomBooster then picks a booster and StartMove flies it along the path. The flight ends
 * through Recall, either when the stay time runs out unused or when the booster finishes, and
 * CallBooster waits a random time before the next one. _isBoosterActivated links the two endings:
 * once a booster has started, the stay timer no longer ends the flight.
 */
#include "gameplay/boosters/BalloonBoosterController.h"

#include "engine/io/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/boosters/BoosterBase.h"
#include "services/popups/CombinedAction.h"

namespace Project {

void BalloonBoosterController::SetMoveRootActive(bool active) {
    if (auto* root = moveRoot.Get()) root->SetActive(active);
}

// Hides the balloon, hooks every booster's start and finish, and schedules the first flight. With
// an empty list nothing is scheduled, so the balloon stays hidden.
void BalloonBoosterController::Build() {
    SetMoveRootActive(false);
    if (boosterList.empty()) return;
    // Only the starting index is random. IntInRange leaves out its upper bound, hence the plain
    // size here and the + 1 on the ranges in seconds.
    _boosterIndex = engine::Random::Default().IntInRange(0, static_cast<int>(boosterList.size()));
    // Callbacks hold a Ref and check it when they run, since the controller may be gone by then.
    engine::Ref<BalloonBoosterController> self(this);
    for (auto& ref : boosterList) {
        BoosterBase* booster = ref.Get();
        if (!booster) continue;
        booster->Build();
        KivExtras::CombineAction(booster->StartedAction, std::function<void()>([self] {
                                     if (auto* balloon = self.Get()) balloon->_isBoosterActivated = true;
                                 }));
        KivExtras::CombineAction(booster->FinishedAction, std::function<void()>([self] {
                                     BalloonBoosterController* balloon = self.Get();
                                     if (!balloon) return;
                                     // Stopping the stay timer keeps it from recalling a second
                                     // time, and stopping the path keeps the balloon still while
                                     // it shrinks.
                                     balloon->_delayTween.Kill();
                                     balloon->_seq.Kill();
                                     balloon->Recall();
                                 }));
        booster->Owner().SetActive(false);
    }
    int seconds = engine::Random::Default().IntInRange(kCallMinSeconds, kCallMaxSeconds + 1);
    _callHandle = GetWorld().Get<engine::RoutineSystem>().CallAfter(this, seconds, [self] {
        BalloonBoosterController* balloon = self.Get();
        if (!balloon) return;
        balloon->SetMoveRootActive(true);
        balloon->SelectRandomBooster();
    });
}

void BalloonBoosterController::DisableAll() {
    for (auto& ref : boosterList)
        if (BoosterBase* booster = ref.Get()) booster->Owner().SetActive(false);
}

// Takes boosters in list order from the random start: with three boosters and a start of 2, the
// flights offer 2, 0, 1, 2.
void BalloonBoosterController::SelectRandomBooster() {
    if (boosterList.empty()) return;
    DisableAll();
    // Cleared for each flight; left set from the last one, it would make the new stay timer do
    // nothing.
    _isBoosterActivated = false;
    if (_boosterIndex < 0 || _boosterIndex >= static_cast<int>(boosterList.size())) _boosterIndex = 0;
    SelectedBooster = boosterList[static_cast<size_t>(_boosterIndex)];
    _boosterIndex = (_boosterIndex + 1) % static_cast<int>(boosterList.size());
    if (BoosterBase* booster = SelectedBooster.Get()) {
        booster->Owner().SetActive(true);
        // Recall made it unclickable for the flight that ended.
        if (auto* button = booster->ActivateButton()) button->SetInteractable(true);
    }
    StartMove();
}

// Restarts the path and the stay timer, killing whatever is left of the previous ones. Without a
// root or path points there is no movement, but the stay timer still runs and ends the flight.
void BalloonBoosterController::StartMove() {
    auto& tweens = GetWorld().Get<engine::TweenSystem>();
    _seq.Kill();
    SetMoveRootActive(true);
    engine::SceneObject* root = moveRoot.Get();
    if (root && !movePath.empty()) {
        if (auto* first = movePath.front().Get())
            root->GetTransform().SetPosition(first->GetTransform().Position());
        _seq = tweens.CreateSequence();
        for (auto& point : movePath)
            if (auto* p = point.Get())
                _seq.Append(tweens.Move(root->GetTransform(), p->GetTransform().Position(), kLegSeconds)
                                .SetEase(engine::Ease::Linear));
        // The path runs back and forth without end, so it stops only when killed or when its
        // linked owner goes.
        _seq.SetLoops(-1, engine::LoopType::Yoyo).SetLink(Owner());
    }
    _delayTween.Kill();
    engine::Ref<BalloonBoosterController> self(this);
    float stay =
        static_cast<float>(engine::Random::Default().IntInRange(kStayMinSeconds, kStayMaxSeconds + 1));
    _delayTween = tweens
                      .DelayedCall(stay,
                                   [self] {
                                       BalloonBoosterController* balloon = self.Get();
                                       // A started booster keeps the balloon out; its
                                       // FinishedAction does the recall instead.
                                       if (!balloon || balloon->_isBoosterActivated) return;
                                       balloon->_seq.Kill();
                                       balloon->Recall();
                                   })
                      .SetLink(Owner());
}

// Shrinks the balloon away, then hides it and schedules the next call. The button is disabled
// first, so the booster can't be activated during the shrink.
void BalloonBoosterController::Recall() {
    if (BoosterBase* booster = SelectedBooster.Get())
        if (auto* button = booster->ActivateButton()) button->SetInteractable(false);
    engine::SceneObject* root = moveRoot.Get();
    // With no root there is nothing to shrink, so the next call is scheduled at once.
    if (!root) {
        CallBooster();
        return;
    }
    // A second recall takes over from the first rather than calling twice.
    _recallTween.Kill();
    engine::Ref<BalloonBoosterController> self(this);
    _recallTween = GetWorld()
                       .Get<engine::TweenSystem>()
                       .Scale(root->GetTransform(), engine::Vec3(0, 0, 0), kRecallSeconds)
                       .SetLink(Owner())
                       .OnComplete([self] {
                           BalloonBoosterController* balloon = self.Get();
                           if (!balloon) return;
                           if (auto* r = balloon->moveRoot.Get()) {
                               // The scale goes back to full before hiding, or the next flight
                               // would be invisible at size zero.
                               r->GetTransform().SetLocalScale({1, 1, 1});
                               r->SetActive(false);
                           }
                           balloon->CallBooster();
                       });
}

void BalloonBoosterController::CallBooster() {
    SetMoveRootActive(false);
    // Dropping any pending call leaves at most one flight scheduled.
    _callHandle.Stop();
    engine::Ref<BalloonBoosterController> self(this);
    int seconds = engine::Random::Default().IntInRange(kCallMinSeconds, kCallMaxSeconds + 1);
    _callHandle = GetWorld().Get<engine::RoutineSystem>().CallAfter(this, seconds, [self] {
        // The root needs no switching on here, because StartMove does it.
        if (auto* balloon = self.Get()) balloon->SelectRandomBooster();
    });
}

}  // namespace Project
