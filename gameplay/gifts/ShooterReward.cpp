#include "gameplay/gifts/ShooterReward.h"

#include <string>

#include "core/ports/PublisherPort.h"
#include "core/save/KSaver.h"
#include "gameplay/shooters/ShooterBase.h"
#include "gameplay/shooters/ShooterCatalog.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/shooters/ShooterSlot.h"
#include "gameplay/shooters/ShooterSpawner.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

namespace {

// Only a granted claim is an unlock: a declined or failed ad unlocked nothing.
void ReportClaim(int level) {
    std::string key = std::string(ShooterReward::kPlacement) + "_" + std::to_string(level);
    int completed = KivCore::KSaver::GetSaveData<ShooterSave>().CompletedStageCount;
    auto& port = KivCore::PublisherPort::Get();
    port.Unlock(key, true, false, 0, completed + 1, 0, 0);
    port.PubEvent(key, KivCore::PubParams::New().Set("level", completed));
}

}  // namespace

void ShooterReward::Build(int level, ShooterSlot* slot) {
    Slot = slot;
    Level = level;
    const ShooterCatalog* shooters = catalog ? catalog : ShooterStatic::ShooterCatalog;
    ShooterBase* shooter = shooters ? shooters->GetSpawnedShooter<ShooterBase>(level) : nullptr;
    if (shooter) {
        // On no slot it never fires; marked as display it cannot be dragged.
        shooter->IsDisplay = true;
        shooter->Owner().SetActive(true);
        engine::Transform& t = shooter->GetTransform();
        t.SetParent(spawnRoot ? &spawnRoot->GetTransform() : &GetTransform(), false);
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalRotation(engine::Quat{});
        t.SetLocalScale({1, 1, 1});
    }
    if (auto* claim = button.Get()) {
        engine::Ref<ShooterReward> self(this);
        claim->AddClickListener([self] {
            if (auto* gift = self.Get()) gift->Purchase();
        });
    }
}

void ShooterReward::Purchase() {
    if (_isPurchasing) return;
    _isPurchasing = true;
    engine::Ref<ShooterReward> self(this);
    engine::Ref<ShooterSlot> slot = Slot;
    int level = Level;
    KivCore::PublisherPort::Get().ShowRewarded(kPlacement, [self, slot, level](bool granted) {
        ShooterReward* gift = self.Get();
        if (!gift || gift->IsDestroying()) {
            // The gift went away while the ad played (the row filled up); the
            // player still gets what was watched for.
            if (granted && Grant(level, slot.Get())) ReportClaim(level);
            return;
        }
        gift->_isPurchasing = false;
        bool spawned = granted && gift->SpawnShooter();
        // Run before the report, as the claim flow orders it; it may destroy the gift.
        if (gift->OnPurchasedAction) gift->OnPurchasedAction();
        if (spawned) ReportClaim(level);
    });
}

bool ShooterReward::SpawnShooter() {
    ReleaseSlot();
    return Grant(Level, Slot.Get());
}

void ShooterReward::HoldSlot() {
    if (ShooterSlot* slot = Slot.Get()) {
        slot->IsReserved = true;
        holdsSlot_ = true;
    }
}

void ShooterReward::ReleaseSlot() {
    if (ShooterSlot* slot = Slot.Get(); slot && holdsSlot_) slot->IsReserved = false;
    holdsSlot_ = false;
}

bool ShooterReward::Grant(int level, ShooterSlot* slot) {
    ShooterBase* spawned = nullptr;
    bool noneFree = ShooterStatic::SpawnShooter(level, spawned);
    if (noneFree || !spawned) return false;
    if (slot && slot->IsEmpty() && !slot->IsReserved) {
        if (ShooterSlot* landed = spawned->Slot.Get()) landed->ClearSlot();
        slot->Place(spawned);
        ShooterSpawner::SaveAll();
    }
    return true;
}

}  // namespace Project
