/*
 * Sells shooters of one level at a time and raises that level as purchases add up. The base class
 * deals with price and coins; this class adds the need for an empty slot, spawns the bought
 * shooter and then decides whether the level sold moves up. CurrentShooterLevel is loaded from
 * ShooterSave when the button is built and is saved again after each rise. Levels count from 0 in
 * code and in the save, while the label shows them from 1.
 */
#include "gameplay/upgrades/ShooterUpgradeButton_AddShooter.h"

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "core/util/ListExtension.h"
#include "gameplay/damage/DamageNumberManager.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/shooters/ShooterSpawner.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

using KivCore::KSaver;

// The level is read before the base OnBuilt runs, so a virtual UpdateButton reached from there
// writes the saved level and not the initial 0.
void ShooterUpgradeButton_AddShooter::OnBuilt() {
    ShooterStatic::PurchaseButton = this;
    CurrentShooterLevel = KSaver::GetSaveData<ShooterSave>().LastShooterLevel;
    ShooterUpgradeButton::OnBuilt();
}

void ShooterUpgradeButton_AddShooter::CacheOwnTexts() {
    if (minShooterLevelText) _cachedMinShooterLevelText = minShooterLevelText->Text();
}

// Reads the level from the save because CurrentShooterLevel is still 0 until OnBuilt has run.
void ShooterUpgradeButton_AddShooter::ShowSaved() {
    ShooterUpgradeButton::ShowSaved();
    int level = KSaver::GetSaveData<ShooterSave>().LastShooterLevel;
    if (minShooterLevelText)
        minShooterLevelText->SetText(
            ShooterStatic::ReplaceTag(_cachedMinShooterLevelText, "#level", std::to_string(level + 1)));
}

// The ad route needs a slot too, since its reward also places a shooter.
bool ShooterUpgradeButton_AddShooter::CanRW() {
    return ShooterSpawner::HasEmptySlot();
}

bool ShooterUpgradeButton_AddShooter::CanPurchase() {
    return ShooterUpgradeButton::CanPurchase() && ShooterSpawner::HasEmptySlot();
}

void ShooterUpgradeButton_AddShooter::UpdateButton() {
    ShooterUpgradeButton::UpdateButton();
    if (minShooterLevelText)
        minShooterLevelText->SetText(ShooterStatic::ReplaceTag(_cachedMinShooterLevelText, "#level",
                                                               std::to_string(CurrentShooterLevel + 1)));
}

int ShooterUpgradeButton_AddShooter::GetMinShooterLevelUpCount() const {
    return KivCore::ListExtension::FindNearestDictElement(GetPurchasedCount(), shooterLevelDict);
}

void ShooterUpgradeButton_AddShooter::OnPurchased() {
    int minLevel = GetMinShooterLevelUpCount();
    if (ShooterStatic::SpawnShooter(CurrentShooterLevel)) return;  // no slot was free
    int same = 0;
    for (auto& slot : ShooterStatic::AllSlotList)
        if (slot && slot->PlacedShooter && slot->PlacedShooter->Level == CurrentShooterLevel) ++same;
    // The level rises by at most one per purchase, and only while no more than one placed shooter
    // has the level sold. With level 2 sold and a minimum of 4, a single level 2 shooter in the
    // slots moves sales to 3; two of them keep sales at 2 until a later purchase.
    if (CurrentShooterLevel < minLevel && same <= 1) {
        CurrentShooterLevel += 1;
        ShooterSave& save = KSaver::GetSaveData<ShooterSave>();
        save.LastShooterLevel = CurrentShooterLevel;
        KSaver::SaveData<ShooterSave>();
        ShooterStatic::ShowPointerText(DamageNumberManager::NumberTypes::CriticalSuccess,
                                       "Shooters Upgraded");
        KivCore::RBuss::Publish(ShooterREvents::MinShootersUpgradedREvent(minLevel));
    }
    UpdateButton();
}

}  // namespace Project
