/*
 * Registers the manager as a singleton on waking, then at start hides the list panel and builds
 * the balloon, skipping either one if its reference is empty.
 */
#include "gameplay/boosters/BoosterManager.h"

#include "gameplay/boosters/BalloonBoosterController.h"
#include "gameplay/boosters/BoosterPanel.h"

namespace Project {

void BoosterManager::KAwake() {
    Instance = InitSingleton<BoosterManager>();
    KManagerBase::KAwake();
}

void BoosterManager::KStart() {
    KManagerBase::KStart();
    if (BoosterPanel* panel = boosterPanel.Get()) panel->Owner().SetActive(false);
    if (BalloonBoosterController* balloon = balloonBooster.Get()) balloon->Build();
}

}  // namespace Project
