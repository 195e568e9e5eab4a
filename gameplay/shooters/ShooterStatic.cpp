/*
 * Keeps the bonus table shared by the shooters and carries out spawning, upgrading and merging on
 * the slots. Bonus writes change BonusDict first and then publish the type, so a subscriber that
 * calls GetBonus sees the new value. The slot operations share one path: CreateShooter asks the
 * catalog for a shooter, the slot takes it, and ShooterSpawner::SaveAll follows. The remaining
 * helpers show short texts at the pointer and fill tags in authored texts.
 */
#include "gameplay/shooters/ShooterStatic.h"

#include <algorithm>

#include "core/camera/CameraStatic.h"
#include "core/events/RBuss.h"
#include "engine/app/ProcessState.h"
#include "engine/render/Camera.h"
#include "gameplay/damage/DamageNumber.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/shooters/ShooterCatalog.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "gameplay/shooters/ShooterSpawner.h"

namespace Project {

int ShooterStatic::GetBonus(BonusTypes type) {
    // find rather than [] means that reading a type nobody has set gives 0 without adding an
    // entry.
    auto it = BonusDict.find(type);
    return it == BonusDict.end() ? 0 : it->second;
}

void ShooterStatic::SetBonus(BonusTypes type, int value) {
    BonusDict[type] = value;
    KivCore::RBuss::Publish(ShooterREvents::BonusChangedREvent(type));
}

void ShooterStatic::IncreaseBonus(BonusTypes type, int value) {
    // A missing type starts at 0: increasing by 10 and then by 5 leaves 15.
    BonusDict[type] += value;
    KivCore::RBuss::Publish(ShooterREvents::BonusChangedREvent(type));
}

ShooterBase* ShooterStatic::CreateShooter(int level) {
    return ShooterCatalog ? ShooterCatalog->GetSpawnedShooter<ShooterBase>(level) : nullptr;
}

bool ShooterStatic::SpawnShooter(int minLevel) {
    ShooterBase* spawned = nullptr;
    return SpawnShooter(minLevel, spawned);
}

bool ShooterStatic::SpawnShooter(int minLevel, ShooterBase*& spawned) {
    spawned = nullptr;
    ShooterSlot* slot = nullptr;
    // The slot is looked for first, so no shooter is built when there is nowhere to put it.
    if (!ShooterSpawner::TryGetEmptySlot(slot)) return true;
    ShooterBase* shooter = CreateShooter(minLevel);
    // A level the catalog cannot supply also reports true, just like a missing slot.
    if (!shooter) return true;
    shooter->Owner().SetActive(true);
    slot->Place(shooter);
    // Saved at once, as the coins paid for it are.
    ShooterSpawner::SaveAll();
    spawned = shooter;
    KivCore::RBuss::Publish(ShooterREvents::ShooterPurchasedREvent(shooter));
    return false;
}

void ShooterStatic::UpgradeShooter(ShooterBase* target, int newLevel) {
    if (!target) return;
    // Read before Dispose, since target is the only way here to reach its slot.
    ShooterSlot* slot = target->Slot.Get();
    if (slot) slot->ClearSlot();
    target->Dispose();
    ShooterBase* shooter = CreateShooter(newLevel);
    if (!shooter || !slot) return;
    shooter->Owner().SetActive(true);
    slot->Place(shooter);
    shooter->UpdateShooter();
    ShooterSpawner::SaveAll();
}

bool ShooterStatic::TryMergeShooters(ShooterBase* bottom, ShooterBase* top, ShooterBase*& mergedShooter) {
    mergedShooter = nullptr;
    if (!bottom || !top || bottom->Level != top->Level) return false;
    // Built before either source is touched, so a failure leaves both in place: two shooters of
    // level 3 need a level 4 from the catalog.
    ShooterBase* merged = CreateShooter(bottom->Level + 1);
    if (!merged) return false;
    ShooterSlot* slot = bottom->Slot.Get();
    if (slot) slot->ClearSlot();
    bottom->Dispose();
    top->Dispose();
    if (slot) slot->Place(merged);
    merged->UpdateShooter();
    ShooterSpawner::SaveAll();
    mergedShooter = merged;
    return true;
}

namespace {

// Bold glyphs of the game's font average a little over half an em; a small
// margin on each side keeps the rim off the edge.
float EstimatedHalfWidth(const engine::TextRenderer& label, const std::string& text) {
    // Ten characters at font size 1 give 0.32 * 10 + 0.25 = 3.45.
    return label.fontSize * (0.32f * static_cast<float>(text.size()) + 0.25f);
}

}  // namespace

void ShooterStatic::ShowPointerText(DamageNumberManager::NumberTypes type, const std::string& text) {
    DamageNumber* number = DamageNumberManager::GetDamageNumber(type);
    if (!number) return;
    engine::Vec3 at = KivCore::CameraStatic::GetMouseWorldPosition();
    number->enableNumber = false;
    number->enableLeftText = true;
    number->leftText = text;
    at.y += kPointerTextLift;
    if (engine::TextRenderer* label = number->text.Get()) {
        label->interfaceOrder = kPointerTextOrder;
        // A button at the screen's edge would push half the text out of view.
        if (engine::Camera* camera = KivCore::CameraStatic::MainCamera()) {
            engine::Rect view = camera->ViewRect();
            // Capped at half the view because std::clamp needs a lower bound that is not above the
            // upper one. In a view from -5 to 5, a half width of 3.45 keeps the centre between
            // -1.55 and 1.55.
            float half = std::min(EstimatedHalfWidth(*label, text), view.width * 0.5f);
            at.x = std::clamp(at.x, view.x + half, view.x + view.width - half);
        }
    }
    number->GetTransform().SetPosition({at.x, at.y, -1});
}

std::string ShooterStatic::ReplaceTag(std::string text, const std::string& tag, const std::string& with) {
    // An empty tag matches at every position, so the loop below would never end.
    if (tag.empty()) return text;
    // The search resumes behind the inserted text, so a replacement that itself contains the tag
    // is not expanded again.
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + with.size()))
        text.replace(at, tag.size(), with);
    return text;
}

void ShooterStatic::ResetForTests() {
    ShooterCatalog = nullptr;
    BonusDict.clear();
    IsInteractionDisabledRP.SetValue(false);
    PurchaseButton.Reset();
    ActiveShooterSlotList.clear();
    InventoryShooterSlotList.clear();
    AllSlotList.clear();
}

}  // namespace Project

ENGINE_PROCESS_STATE(3, "ShooterStatic", [] { Project::ShooterStatic::ResetForTests(); })
