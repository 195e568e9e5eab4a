/*
 * Holds the single ExpTemp, created on first use, and announces changes to it on RBuss after the
 * value is set.
 */
#include "gameplay/exp/ExpStatic.h"

#include "core/events/RBuss.h"
#include "engine/app/ProcessState.h"
#include "gameplay/exp/ExpREvents.h"

namespace Project {

ExpTemp& ExpStatic::Temp() {
    if (!_temp) ResetTemp();
    return *_temp;
}

// Replaces the object, so references from an earlier Temp() call dangle and subscriptions made on
// the old values are not carried over.
void ExpStatic::ResetTemp() {
    _temp = std::make_unique<ExpTemp>();
}

void ExpStatic::IncreaseExp(int amount) {
    if (IgnoreExp) return;
    ExpTemp& temp = Temp();
    int64_t before = temp.CurrentExpRP.Value();
    bool isMaxed = false;
    temp.IncreaseExp(amount, isMaxed);
    // Delta is measured, not copied from amount: at 95 of 100, a gain of 20 gives Delta 5 and
    // isMaxed true.
    KivCore::RBuss::Publish(ExpREvents::ExpChangedREvent(temp.CurrentExpRP.Value() - before, isMaxed));
}

void ExpStatic::SetMaxExp(int64_t exp) {
    if (IgnoreExp) return;
    Temp().SetMax(exp);
    KivCore::RBuss::Publish(ExpREvents::MaxExpChangedREvent());
}

void ExpStatic::SetCurrentExp(int64_t value) {
    if (IgnoreExp) return;
    Temp().CurrentExpRP.SetValue(value);
    KivCore::RBuss::Publish(ExpREvents::ExpChangedREvent(0, false));
}

void ExpStatic::ResetForTests() {
    IgnoreExp = false;
    _temp.reset();
}

}  // namespace Project

ENGINE_PROCESS_STATE(3, "ExpStatic", [] { Project::ExpStatic::ResetForTests(); })
