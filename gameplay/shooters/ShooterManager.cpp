/*
 * Opens the merge offer and stops game time while it is shown. KAwake shares the catalog and
 * listens for merges; each merged level goes to OnShooterMerged, which opens the popup and
 * remembers the level in the save.
 */
#include "gameplay/shooters/ShooterManager.h"

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "engine/scene/World.h"
#include "gameplay/gifts/ShooterRewardController.h"
#include "gameplay/shooters/MergePopup.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

void ShooterManager::KAwake() {
    Instance = InitSingleton<ShooterManager>();
    KManagerBase::KAwake();
    ShooterStatic::SetShooterCatalog(shooterCatalog);
    KivCore::RBuss::OnEvent<ShooterREvents::ShooterMergedREvent>().TakeUntilDestroy(*this).Subscribe(
        [this](const ShooterREvents::ShooterMergedREvent& e) {
            if (e.MergedShooter) OnShooterMerged(e.MergedShooter->Level);
        });
}

void ShooterManager::KStart() {
    KManagerBase::KStart();
    if (ShooterRewardController* gifts = rewardController.Get()) gifts->Build();
}

void ShooterManager::OnShooterMerged(int level) {
    if (level < mergePopupStartLevel) return;
    ShooterSave& save = KivCore::KSaver::GetSaveData<ShooterSave>();
    // After an offer at level 5, merges to 4 or 5 do nothing, and one to 6 offers again.
    if (save.LastPurchasedMergeOfferLevel >= level) return;
    KivExtras::PopupDisplay* view = mergedPopup ? mergedPopup->OpenPopup(nullptr) : nullptr;
    MergePopup* popup = view ? view->GetComponent<MergePopup>() : nullptr;
    // Nothing has been changed up to here, so a popup that fails to open neither stops time nor
    // uses up the level.
    if (!popup) return;
    engine::Time& time = GetWorld().GetTime();
    float timeScale = time.Scale();
    time.SetScale(0);
    // Stored as the offer opens, whether or not it is claimed later.
    save.LastPurchasedMergeOfferLevel = level;
    KivCore::KSaver::SaveData<ShooterSave>();
    popup->Build(level - 1);
    engine::World* world = &GetWorld();
    auto previous = view->PopupClosedAction;
    // Keeps the action already set, then restores the scale read before the stop, but only while
    // the same world is current.
    view->PopupClosedAction = [previous, world, timeScale] {
        if (previous) previous();
        if (engine::World::Current() == world) world->GetTime().SetScale(timeScale);
    };
}

}  // namespace Project
