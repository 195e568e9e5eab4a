/*
 * Ties four gameplay events to sounds, one subscription each, made when the component is created
 * and ended when it is destroyed.
 */
#include "gameplay/effects/SfxListener.h"

#include "core/events/RBuss.h"
#include "gameplay/shooters/DragREvents.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "gameplay/shooters/ShooterUpgradeButtonREvents.h"

namespace Project {

namespace {

// Takes a pointer to the member, not the sound itself, so the field is read at each event: a sound
// assigned after OnCreate still plays, and an empty one stays silent.
template <class TEvent>
void PlayOn(SfxListener& listener, std::shared_ptr<KivCore::AudioData> SfxListener::*sound) {
    engine::Ref<SfxListener> self(&listener);
    KivCore::RBuss::OnEvent<TEvent>().TakeUntilDestroy(listener).Subscribe([self, sound](const TEvent&) {
        SfxListener* owner = self.Get();
        if (owner && owner->*sound) (owner->*sound)->Play();
    });
}

}  // namespace

void SfxListener::OnCreate() {
    PlayOn<ShooterREvents::ShooterMergedREvent>(*this, &SfxListener::mergeSfx);
    PlayOn<DragREvents::DragStartedREvent>(*this, &SfxListener::dragSfx);
    PlayOn<DragREvents::DragEndedREvent>(*this, &SfxListener::dropSfx);
    PlayOn<ShooterUpgradeButtonREvents::UpgradeButtonClickedREvent>(*this, &SfxListener::purchaseSfx);
}

}  // namespace Project
