/*
 * Deals the shared upgrade total out over the collectors of the stage built last and announces
 * which one is next in line. The total and the list are static, so Build starts by clearing both,
 * then gathers and builds the stage's collectors and takes the total from the CollectorLevel
 * bonus. Upgrade and UpgradeAll change only the total; the shares are then worked out anew in
 * ApplyTotalCollectorUpgrades, which also runs when a stage change finishes. Controllers hear the
 * announcement through the event bus and keep the collector's object.
 */
#include "gameplay/plinko/BallCollectorController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/events/RBuss.h"
#include "engine/app/ProcessState.h"
#include "gameplay/plinko/BallCollector.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "gameplay/stage/StageREvents.h"

namespace Project {

namespace {

int SaturatedInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void BallCollectorController::OnCreate() {
    // This subscription must exist before Build, whose own distribution already publishes the
    // event.
    KivCore::RBuss::OnEvent<CollectorSrtREvent>().TakeUntilDestroy(*this).Subscribe(
        [this](const CollectorSrtREvent& e) {
            BallCollector* collector = e.Collector.Get();
            collectorTransform = collector ? &collector->Owner() : nullptr;
        });
}

void BallCollectorController::Build() {
    TotalCollectorUpgrades = 0;
    BallCollectorList.clear();
    for (BallCollector* collector : Owner().GetComponentsInChildren<BallCollector>(true))
        BallCollectorList.emplace_back(collector);
    // Building sets a collector's upgrade to 0, so it has to come before the distribution below or
    // it would wipe the shares.
    for (auto& collector : BallCollectorList)
        if (collector) collector->Build();
    TotalCollectorUpgrades = ShooterStatic::GetBonus(BonusTypes::CollectorLevel);
    ApplyTotalCollectorUpgrades();
    KivCore::RBuss::OnEvent<StageREvents::StageChangeProcessFinishedREvent>()
        .TakeUntilDestroy(*this)
        .Subscribe(
            [](const StageREvents::StageChangeProcessFinishedREvent&) { ApplyTotalCollectorUpgrades(); });
}

void BallCollectorController::ApplyTotalCollectorUpgrades() {
    // A stage that was destroyed leaves only dead entries behind.
    std::erase_if(BallCollectorList, [](const engine::Ref<BallCollector>& c) { return !c; });
    int n = static_cast<int>(BallCollectorList.size());
    // With no collectors the total is kept but nothing is announced, and the division below never
    // sees 0.
    if (n <= 0) return;
    int total = TotalCollectorUpgrades;
    int share = total / n;
    // A total of 7 over 3 collectors gives share 2 and ahead 1, so the amounts are 3, 2, 2 and the
    // collector at index 1 is announced. At 6 all have 2 and index 0 is next.
    int ahead = total % n;
    for (int i = 0; i < n; ++i) {
        BallCollector* collector = BallCollectorList[static_cast<size_t>(i)].Get();
        if (!collector) continue;
        int amount = share + (i < ahead ? 1 : 0);
        if (i == ahead) KivCore::RBuss::Publish(CollectorSrtREvent(engine::Ref<BallCollector>(collector)));
        // A handler may have destroyed the stage.
        if (BallCollectorList.size() != static_cast<size_t>(n)) return;
        if (BallCollector* still = BallCollectorList[static_cast<size_t>(i)].Get())
            still->SetMultiplier(amount);
    }
}

void BallCollectorController::Upgrade(int count) {
    TotalCollectorUpgrades = SaturatedInt(static_cast<int64_t>(TotalCollectorUpgrades) + count);
    ApplyTotalCollectorUpgrades();
}

void BallCollectorController::UpgradeAll(int count) {
    // Adding count per collector leaves the remainder unchanged: 3 collectors at total 7 hold 3,
    // 2, 2, and UpgradeAll(2) makes it 13, or 5, 4, 4.
    Upgrade(SaturatedInt(static_cast<int64_t>(count) * static_cast<int64_t>(BallCollectorList.size())));
}

// Static state outlives the stage and its controller, so it needs clearing by hand.
void BallCollectorController::ResetForTests() {
    TotalCollectorUpgrades = 0;
    BallCollectorList.clear();
}

}  // namespace Project

ENGINE_PROCESS_STATE(3, "BallCollectorController", [] { Project::BallCollectorController::ResetForTests(); })
