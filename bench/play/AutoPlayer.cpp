/*
 * Plays the game on its own, with injected pointer drags for shooters and direct clicks for
 * buttons. BeforeFrame drives it all: it replays queued pointer steps one per call, then judges
 * the finished drag by whether the layout changed, and at intervals chooses one new action. Popups
 * come first, then merging, placing and spending. Merging and placing only queue a drag, and
 * nothing new is chosen until the queue is empty, so a plan is not overtaken by another.
 */
#include "bench/play/AutoPlayer.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "bench/play/PlayState.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "gameplay/exp/NextStagePopup.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/shooters/ShooterCatalog.h"
#include "gameplay/shooters/ShooterSlot.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "gameplay/stage/StageStatic.h"
#include "gameplay/upgrades/ShooterPanel.h"
#include "gameplay/upgrades/ShooterUpgradeButton.h"
#include "outside/SimulatedAdView.h"
#include "services/popups/PopupDisplay.h"
#include "services/stock/StockStatic.h"

namespace play {
namespace {

using Project::ShooterBase;
using Project::ShooterSlot;
using Project::ShooterStatic;

constexpr int64_t kBlockFrames = 600;  // ten seconds before a refused drag is tried again
constexpr int kSettleFrames = 3;       // kinematic bodies follow their transforms over a physics step

// The snap root, where a slot has one, is the point to aim at; the slot's own position stands in
// otherwise.
engine::Vec3 SlotPosition(const ShooterSlot& slot) {
    engine::SceneObject* snap = slot.SnapRoot();
    return snap ? snap->GetTransform().Position() : slot.GetTransform().Position();
}

// A shooter the player can pick up, on a slot of the grid.
bool Movable(const ShooterBase* shooter) {
    return shooter && !shooter->IsDestroying() && !shooter->IsDisplay && !shooter->IsInteractionDisabled &&
           shooter->Owner().ActiveInHierarchy();
}

// Leaves out slots that are gone or on their way out. The raw pointers are meant for use within
// the same call, so callers fetch the list anew each time.
std::vector<ShooterSlot*> Slots(const std::vector<engine::Ref<ShooterSlot>>& list) {
    std::vector<ShooterSlot*> out;
    for (const auto& ref : list)
        if (ShooterSlot* slot = ref.Get(); slot && !slot->IsDestroying()) out.push_back(slot);
    return out;
}

// The shared shooter lock is mirrored on each shooter, and the tutorial lifts
// it on the one shooter it points at: each shooter's own flag decides.
bool InteractionLocked() {
    return Project::StageStatic::IsInteractionDisabled;
}

}  // namespace

AutoPlayer::AutoPlayer(engine::World& world, Mode mode) : world_(world), mode_(mode) {}

void AutoPlayer::BeforeFrame() {
    // Counts replayed frames too, as think times and blocks are both measured against it.
    ++frame_;
    if (!steps_.empty()) {
        PointerStep step = steps_.front();
        steps_.pop_front();
        engine::Input& input = world_.Get<engine::Input>();
        switch (step.kind) {
            case PointerStep::Kind::Wait:
                break;
            case PointerStep::Kind::Down:
                input.InjectPointerDown(step.screen);
                break;
            case PointerStep::Kind::Move:
                input.InjectPointerMove(step.screen);
                break;
            case PointerStep::Kind::Up:
                input.InjectPointerUp(step.screen);
                break;
        }
        // Leaves even after the last step, so a drag is judged one call after its queue runs dry.
        return;
    }
    if (!lastDrag_.empty()) {
        // An unchanged layout means the game refused the drag. Judged at frame 1000, its key stays
        // blocked through frame 1599 and is free again at 1600.
        if (DescribeLayout() == layoutBeforeDrag_) blockedUntil_[lastDrag_] = frame_ + kBlockFrames;
        lastDrag_.clear();
    }
    if (frame_ < nextThink_) return;
    nextThink_ = frame_ + kThinkFrames;
    // The order matters: the first action that reports true ends the turn, so coins are spent only
    // when there is no shooter to move.
    if (AnswerPopups() || mode_ == Mode::PopupsOnly || Merge() || Place()) return;
    Spend();
}

// True only if the click was taken, which lets callers go on to the next candidate after a button
// that is missing or disabled.
bool AutoPlayer::Tap(engine::UiButton* button) {
    if (!button || !button->IsInteractable()) return false;
    if (!button->Click()) return false;
    ++taps_;
    return true;
}

bool AutoPlayer::Blocked(const std::string& key) const {
    auto it = blockedUntil_.find(key);
    return it != blockedUntil_.end() && frame_ < it->second;
}

// Queues eight steps: three waits, down, two moves, up and a last wait that gives the game a frame
// to settle the drop. Both screen points are worked out now, so the camera and the slots must
// stand still until the release.
void AutoPlayer::Drag(ShooterBase& shooter, ShooterSlot& to, std::string key) {
    engine::Camera* camera = engine::Camera::Main(world_);
    if (!camera) return;
    engine::Vec2 from = camera->WorldToScreen(shooter.GetTransform().Position()).XY();
    engine::Vec2 target = camera->WorldToScreen(SlotPosition(to)).XY();
    using Kind = PointerStep::Kind;
    for (int i = 0; i < kSettleFrames; ++i) steps_.push_back({Kind::Wait, {}});
    steps_.push_back({Kind::Down, from});
    steps_.push_back({Kind::Move, (from + target) * 0.5f});
    steps_.push_back({Kind::Move, target});
    steps_.push_back({Kind::Up, target});
    steps_.push_back({Kind::Wait, {}});
    // Taken before any step is replayed; a later snapshot could already hold the change and make a
    // good drag look refused.
    layoutBeforeDrag_ = DescribeLayout();
    lastDrag_ = std::move(key);
    ++drags_;
}

bool AutoPlayer::AnswerPopups() {
    // The popups that wait for an answer stop the game; others are looked
    // for now and then, as the search walks the whole scene.
    if (world_.GetTime().Scale() != 0 && ++popupLooks_ % kPopupLookEvery != 0) return false;
    // An ad the game shows on its own is closed as soon as it lets itself be.
    for (outside::SimulatedAdView* ad : world_.FindAll<outside::SimulatedAdView>())
        if (Tap(ad->closeButton.Get())) return true;
    // The stage-complete popup: its other button asks for an ad.
    for (Project::NextStagePopup* popup : world_.FindAll<Project::NextStagePopup>())
        if (Tap(popup->continueButton.Get())) return true;
    for (KivExtras::PopupDisplay* popup : world_.FindAll<KivExtras::PopupDisplay>())
        if (popup->IsOpened() && !popup->IsClosed() && Tap(popup->CloseButton())) return true;
    return false;
}

bool AutoPlayer::Merge() {
    if (InteractionLocked()) return false;
    const Project::ShooterCatalog* catalog = ShooterStatic::ShooterCatalog;
    // Without a catalog the limit of -1 rules out merging for every level from -1 up.
    int maxLevel = catalog ? catalog->MaxLevel() : -1;
    std::vector<ShooterSlot*> active = Slots(ShooterStatic::ActiveShooterSlotList);
    std::vector<ShooterSlot*> inventory = Slots(ShooterStatic::InventoryShooterSlotList);
    // The merged shooter lands on the bottom one's slot: keep it on the active row.
    std::vector<ShooterSlot*> order = active;
    order.insert(order.end(), inventory.begin(), inventory.end());
    for (size_t i = 0; i < order.size(); ++i) {
        ShooterBase* bottom = order[i]->PlacedShooter.Get();
        if (!Movable(bottom) || bottom->Level >= maxLevel) continue;
        // Searches from the back, so inventory shooters are used up first. With equal levels at 0,
        // 2 and 4, where 4 is in the inventory, 4 is dragged onto 0 and 2 stays on the active row.
        // The test runs before the decrement, so j ends at i + 1 and cannot wrap below zero.
        for (size_t j = order.size(); j-- > i + 1;) {
            ShooterBase* top = order[j]->PlacedShooter.Get();
            if (!Movable(top) || top->Level != bottom->Level) continue;
            // Names the two slots, not the shooters, so a refused pair leaves other pairs of the
            // same level open.
            std::string key = "merge " + order[j]->ID + ">" + order[i]->ID;
            if (Blocked(key)) continue;
            Drag(*top, *order[i], std::move(key));
            return true;
        }
    }
    return false;
}

bool AutoPlayer::Place() {
    if (InteractionLocked()) return false;
    std::vector<ShooterSlot*> active = Slots(ShooterStatic::ActiveShooterSlotList);
    std::vector<ShooterSlot*> inventory = Slots(ShooterStatic::InventoryShooterSlotList);
    ShooterSlot* best = nullptr;
    for (ShooterSlot* slot : inventory) {
        ShooterBase* shooter = slot->PlacedShooter.Get();
        // Strictly greater, so the first of several equal shooters is kept.
        if (Movable(shooter) && (!best || shooter->Level > best->PlacedShooter->Level)) best = slot;
    }
    if (!best) return false;
    int bestLevel = best->PlacedShooter->Level;
    ShooterSlot* weakest = nullptr;
    for (ShooterSlot* slot : active) {
        if (slot->CanPlace()) {
            std::string key = "place " + best->ID + ">" + slot->ID;
            if (Blocked(key)) continue;
            Drag(*best->PlacedShooter, *slot, std::move(key));
            return true;
        }
        ShooterBase* shooter = slot->PlacedShooter.Get();
        if (Movable(shooter) && (!weakest || shooter->Level < weakest->PlacedShooter->Level)) weakest = slot;
    }
    // A full active row: a weaker shooter steps down to make room for a stronger one.
    if (!weakest || weakest->PlacedShooter->Level >= bestLevel) return false;
    for (ShooterSlot* slot : inventory) {
        if (!slot->CanPlace()) continue;
        std::string key = "rest " + weakest->ID + ">" + slot->ID;
        if (Blocked(key)) continue;
        Drag(*weakest->PlacedShooter, *slot, std::move(key));
        return true;
    }
    return false;
}

bool AutoPlayer::Spend() {
    int coins = KivExtras::StockStatic::GetStockRounded(KivExtras::StockTypes::Coin);
    engine::UiButton* cheapest = nullptr;
    int64_t cheapestPrice = std::numeric_limits<int64_t>::max();
    auto consider = [&](engine::UiButton* button, int64_t price) {
        // Strictly cheaper, so on a tie the first one offered wins: with upgrades at 120 and 80
        // and a slot at 80, the upgrade at 80 is bought.
        if (button && button->IsInteractable() && price < cheapestPrice) {
            cheapest = button;
            cheapestPrice = price;
        }
    };
    if (Project::ShooterPanel* panel = Project::ShooterPanel::Instance.Get()) {
        for (const auto& ref : panel->shooterButtonList) {
            Project::ShooterUpgradeButton* button = ref.Get();
            if (!button || button->IsInteractionDisabled || !button->Owner().ActiveInHierarchy()) continue;
            if (!button->CanPurchase()) continue;
            consider(button->purchaseButton.Get(), button->GetPrice(button->GetPurchasedCount()));
        }
    }
    // Slots are checked against the coins here, while the panel's buttons answer for themselves
    // through CanPurchase.
    for (ShooterSlot* slot : Slots(ShooterStatic::AllSlotList))
        if (slot->IsLocked && coins >= slot->requiredCoinToUnlock)
            consider(slot->unlockButton.Get(), slot->requiredCoinToUnlock);
    // With nothing affordable the pointer is still null, which Tap turns into false.
    return Tap(cheapest);
}

}  // namespace play
