/*
 * Collects the board items of a stage and shows or hides them. Build fills PlinkoItemsList once;
 * EnableAsync and DisableAsync then run the items in key order through RunItems, each one awaited
 * before the next starts. DisableInstant walks the same list without waiting.
 */
#include "gameplay/stage/StageBase.h"

#include <algorithm>

#include "engine/routines/Routine.h"
#include "gameplay/plinko/BallCollectorController.h"
#include "gameplay/plinko/IPlinkoItem.h"

namespace Project {

void StageBase::Build(int stageIndex) {
    if (built_) return;
    // Set before the work, so a second call cannot list the items twice.
    built_ = true;
    StageIndex = stageIndex;
    if (auto* controller = ballCollectorController.Get()) controller->Build();
    engine::SceneObject* root = plinkoRoot.Get();
    if (!root) return;
    for (engine::Component* component : root->GetComponentsInChildren<engine::Component>()) {
        auto* item = dynamic_cast<IPlinkoItem*>(component);
        // Components that are disabled at this moment are left out for good, as the list is not
        // rebuilt.
        if (item && component->Enabled())
            PlinkoItemsList.push_back(PlinkoItem{engine::Ref<engine::Component>(component), item});
    }
}

std::vector<IPlinkoItem*> StageBase::Ordered(bool enable) const {
    std::vector<std::pair<int, IPlinkoItem*>> keyed;
    for (const PlinkoItem& entry : PlinkoItemsList)
        if (IPlinkoItem* item = entry.Get())
            keyed.emplace_back(enable ? item->GetEnableOrder() : item->GetDisableOrder(), item);
    // Stability is what keeps hierarchy order among equal keys: A2, B1, C1 becomes B1, C1, A2.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<IPlinkoItem*> out;
    out.reserve(keyed.size());
    for (auto& [key, item] : keyed) out.push_back(item);
    return out;
}

engine::Routine StageBase::RunItems(bool enable) {
    std::vector<IPlinkoItem*> order = Ordered(enable);
    for (size_t i = 0; i < order.size(); ++i) {
        // Looked up again before each call: an item may be destroyed while an
        // earlier one animates.
        bool alive = std::any_of(PlinkoItemsList.begin(), PlinkoItemsList.end(),
                                 [&](const PlinkoItem& e) { return e.Get() == order[i]; });
        if (!alive) continue;
        // The position in the sorted order, not a count of items run: if the second of three is
        // gone, the others get 0 and 2.
        int index = static_cast<int>(i);
        // Named rather than awaited as a temporary of a conditional, which the
        // compiler destroys twice.
        engine::Routine step =
            enable ? order[i]->EnablePlinkoItem(index) : order[i]->DisablePlinkoItem(index);
        co_await step;
    }
    co_await engine::Wait::Seconds(1);
}

engine::Routine StageBase::EnableAsync() {
    return RunItems(true);
}

engine::Routine StageBase::DisableAsync() {
    return RunItems(false);
}

void StageBase::DisableInstant() {
    for (const PlinkoItem& entry : PlinkoItemsList)
        if (IPlinkoItem* item = entry.Get()) item->DisabledInstant();
}

}  // namespace Project
