/*
 * Raises the levels of the current collectors for a period, remembering which ones they were so
 * that the end of the period can tell whether they are still in place.
 */
#include "gameplay/boosters/Booster_CollectorLevel.h"

#include <algorithm>

#include "gameplay/boosters/BoosterData.h"
#include "gameplay/plinko/BallCollector.h"
#include "gameplay/plinko/BallCollectorController.h"

namespace Project {

std::string Booster_CollectorLevel::Check(const BoosterData& data) {
    return CheckTuning(data, "boostLevel", data.boostLevel, kMax);
}

void Booster_CollectorLevel::Tune(const BoosterData& data) {
    cooldownSeconds = data.cooldownSeconds;
    boostLevel = data.boostLevel;
}

void Booster_CollectorLevel::OnActivated() {
    _boosted = BallCollectorController::BallCollectorList;
    BallCollectorController::UpgradeAll(boostLevel);
}

void Booster_CollectorLevel::OnDeActivated() {
    const auto& current = BallCollectorController::BallCollectorList;
    // The size test must come first, as std::equal reads as many entries from the current list as
    // _boosted holds. A collector that is gone yields null and counts as a mismatch.
    bool sameStage = !_boosted.empty() && _boosted.size() == current.size() &&
                     std::equal(_boosted.begin(), _boosted.end(), current.begin(),
                                [](const auto& a, const auto& b) { return a.Get() && a.Get() == b.Get(); });
    _boosted.clear();
    if (sameStage) BallCollectorController::UpgradeAll(-boostLevel);
}

}  // namespace Project
