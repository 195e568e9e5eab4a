/*
 * Keeps every listed booster in step with two bus events: a changed count refreshes them all, and
 * a changed stage ends their running periods.
 */
#include "gameplay/boosters/BoosterPanel.h"

#include "core/events/RBuss.h"
#include "gameplay/boosters/BoosterBase.h"
#include "gameplay/boosters/BoosterREvent.h"
#include "gameplay/stage/StageREvents.h"

namespace Project {

// Call it once, as each call adds another pair of subscriptions.
void BoosterPanel::Build() {
    engine::Ref<BoosterPanel> self(this);
    // Takes a member pointer, so a virtual method such as ResetBooster still reaches a booster's
    // own override.
    auto each = [self](void (BoosterBase::*call)()) {
        BoosterPanel* panel = self.Get();
        if (!panel) return;
        // A copy: a booster's own handlers may change the list.
        std::vector<engine::Ref<BoosterBase>> list = panel->boosterList;
        for (auto& ref : list)
            if (BoosterBase* booster = ref.Get()) (booster->*call)();
    };
    KivCore::RBuss::OnEvent<BoosterREvent::BoosterValueChangedREvent>().TakeUntilDestroy(*this).Subscribe(
        [each](const BoosterREvent::BoosterValueChangedREvent&) { each(&BoosterBase::UpdateBooster); });
    KivCore::RBuss::OnEvent<StageREvents::StageChangedREvent>().TakeUntilDestroy(*this).Subscribe(
        [each](const StageREvents::StageChangedREvent&) { each(&BoosterBase::ResetBooster); });
    each(&BoosterBase::Build);
}

}  // namespace Project
