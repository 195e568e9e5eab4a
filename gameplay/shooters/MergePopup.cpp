/*
 * Offers one shooter for a rewarded ad. Build stores the level and fills the picture, text and
 * button; a press runs Claim, which shows the ad and, in its callback, spawns the shooter if
 * granted and closes the popup either way.
 */
#include "gameplay/shooters/MergePopup.h"

#include "core/ports/PublisherPort.h"
#include "core/save/KSaver.h"
#include "gameplay/shooters/ShooterCatalog.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace Project {

void MergePopup::Build(int mergedLevel) {
    TargetMergeLevel = mergedLevel;
    const ShooterCatalog* catalog = shooterCatalog ? shooterCatalog : ShooterStatic::ShooterCatalog;
    const ShooterData* data = catalog ? catalog->GetData(mergedLevel) : nullptr;
    if (turretImage && data) turretImage->SetSprite(data->ShooterSprite());
    if (levelText) {
        // The authored text is kept because SetText replaces its "#level" tag, so a second Build
        // would not find it. Level 3 is shown as 4.
        if (cachedLevelText_.empty()) cachedLevelText_ = levelText->Text();
        levelText->SetText(
            ShooterStatic::ReplaceTag(cachedLevelText_, "#level", std::to_string(TargetMergeLevel + 1)));
    }
    // Wired once, or a repeated Build would make one press claim twice.
    if (claimButton && !claimWired_) {
        claimWired_ = true;
        engine::Ref<MergePopup> self(this);
        claimButton->AddClickListener([self] {
            if (self) self->Claim();
        });
    }
}

void MergePopup::Claim() {
    std::string placement = "RW_Merge_" + std::to_string(TargetMergeLevel);
    engine::Ref<MergePopup> self(this);
    int level = TargetMergeLevel;
    // Level and placement are held by value and self is checked, so the reward is still given if
    // the popup has gone meanwhile.
    KivCore::PublisherPort::Get().ShowRewarded(placement, [self, level, placement](bool granted) {
        if (granted) {
            ShooterStatic::SpawnShooter(level);
            int completed = KivCore::KSaver::GetSaveData<ShooterSave>().CompletedStageCount;
            KivCore::PublisherPort::Get().OnAdvantageGranted(placement, 1, true, false, 0, completed + 1, 0,
                                                             0);
            KivCore::PublisherPort::Get().PubEvent(placement,
                                                   KivCore::PubParams::New().Set("level", completed));
        }
        if (self && self->pop) self->pop->ClosePopup();
    });
}

}  // namespace Project
