/*
 * Puts a game into mid-progress in steps that belong to different moments of a run: the records
 * are written before the scene loads, slots are added once the spawner has built its grid, and the
 * stage is held once there is one. Records and slots meet only through the names "ACTIVE_SLOT_n",
 * so WriteRecords and AddActiveSlots have to number them alike.
 */
#include "bench/play/MidGame.h"

#include <cstdint>
#include <string>

#include "core/save/KSaver.h"
#include "engine/scene/World.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/features/PlinkoFeatureBase.h"
#include "gameplay/shooters/ShooterPieces.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/shooters/ShooterSlot.h"
#include "gameplay/shooters/ShooterSpawner.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "gameplay/stage/StageBase.h"
#include "gameplay/stage/StageStatic.h"
#include "services/tutorial/KTutorialSave.h"

namespace play {

void MidGame::WriteRecords() const {
    using KivCore::KSaver;
    KSaver::GetSaveData<KivExtras::KTutorialSave>().TutorialFinished = true;
    KSaver::SaveData<KivExtras::KTutorialSave>();
    auto& save = KSaver::GetSaveData<Project::ShooterSave>();
    save.CompletedStageCount = stage;
    save.LastShooterLevel = shooterLevel;
    // AddActiveSlots passes the same -1 to Build; the two must agree for a slot to find its entry.
    Project::StageInfo& global = save.GetStageInfo(-1);
    for (int i = 0; i < activeShooters; ++i) {
        std::string id = "ACTIVE_SLOT_" + std::to_string(i);
        Project::SlotInfo& slot = global.GetSlotInfo(id);
        // Assigns the whole entry, so a member not named here does not keep what an earlier save
        // held.
        slot = {.id = id,
                .isFirstTimeSet = true,
                .isEmpty = false,
                .isLocked = false,
                .placedShooterLevel = shooterLevel};
    }
    global.GetShooterButtonInfo("upgrade_firerate").purchaseCount = fireRatePurchases;
    global.GetShooterButtonInfo("upgrade_collectorLevel").purchaseCount = collectorPurchases;
    KSaver::SaveData<Project::ShooterSave>();
}

bool MidGame::AddActiveSlots(engine::World& world) const {
    using Project::ShooterStatic;
    auto* spawner = world.FindFirst<Project::ShooterSpawner>(true);
    // Nothing has been changed yet at this point, so the caller can try again on a later frame.
    // The test for an empty list also keeps i % authored from dividing by zero.
    if (!spawner || !spawner->IsBuilt() || spawner->activeSlotList.empty()) return false;
    auto& list = spawner->activeSlotList;
    // Taken before the list grows, so that only authored slots serve as neighbours.
    size_t authored = list.size();
    // Built as the spawner builds its own, so each reads its entry of the record.
    for (size_t i = 0; static_cast<int>(list.size()) < activeShooters; ++i) {
        Project::ShooterSlot* beside = list[i % authored].Get();
        if (!beside) break;
        engine::SceneObject* object =
            Project::ShooterPieces::MakeSlot(world, &spawner->Owner(), true, false, 0, false);
        engine::Vec3 at = beside->GetTransform().LocalPosition();
        object->GetTransform().SetLocalPosition({at.x + 0.5f, at.y, at.z});
        auto* slot = object->GetComponent<Project::ShooterSlot>();
        slot->IsActiveSlot = true;
        // The size before the new slot is added is its number: with four slots in the list the
        // next is ACTIVE_SLOT_4.
        slot->Build("ACTIVE_SLOT_" + std::to_string(list.size()), -1);
        list.emplace_back(slot);
        ShooterStatic::ActiveShooterSlotList.emplace_back(slot);
        ShooterStatic::AllSlotList.emplace_back(slot);
    }
    // The static list is separate from the spawner's own, which grew above, and has to be set
    // again to match it.
    Project::ShooterSpawner::ActiveSlotList = list;
    return true;
}

bool MidGame::HoldStage() {
    Project::StageBase* stage = Project::StageStatic::CurrentStage.Get();
    if (!stage) return false;
    // A quarter of the largest value leaves room to add experience to it without overflowing 64
    // bits.
    stage->requiredExp = INT64_MAX / 4;
    Project::ExpStatic::Temp().SetMax(stage->requiredExp);
    return true;
}

void MidGame::LockFeatures(engine::World& world) {
    for (Project::PlinkoFeatureBase* feature : world.FindAll<Project::PlinkoFeatureBase>(true)) {
        // Set before SetFeatureStatus, which takes no argument and so has to find the new state in
        // the feature.
        feature->IsUnlocked = false;
        feature->SetFeatureStatus();
    }
}

}  // namespace play
