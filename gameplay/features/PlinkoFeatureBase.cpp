/*
 * Holds what the board's special items share: identity, saved lock state, hit filtering, the
 * unlock offer and the scaling in and out. OnCreate fixes the save key, and Build then loads or
 * starts the saved entry and shows the matching face. Balls pass through CheckHit before a kind's
 * OnBallHit sees them. A tap on the badge opens the offer, whose popup calls Unlock when the ad is
 * rewarded.
 */
#include "gameplay/features/PlinkoFeatureBase.h"

#include <cstdio>

#include "core/ports/PublisherPort.h"
#include "core/save/KSaver.h"
#include "core/util/Rounding.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/features/FeatureOfferPopup.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/stage/StageStatic.h"
#include "services/popups/CombinedAction.h"
#include "services/popups/PopupDisplay.h"

namespace Project {

namespace {

ShooterSave& Record() {
    return KivCore::KSaver::GetSaveData<ShooterSave>();
}

}  // namespace

// The text is part of the save key, so changing its format would cut features off from their saved
// entries.
std::string PlinkoFeatureBase::PositionText(engine::Vec3 p) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

void PlinkoFeatureBase::OnCreate() {
    IsUnlocked = unlockedByDefault;
    _initalPos = GetTransform().Position();
    // The position must be final by now, since later moves do not alter the key. The id "wall" at
    // (1.5, -2, 0) gives "wall(1.50, -2.00, 0.00)".
    _id = uniqueID + PositionText(_initalPos);
    if (auto* button = unlockButton.Get()) {
        engine::Ref<PlinkoFeatureBase> self(this);
        button->AddClickListener([self] {
            if (auto* feature = self.Get()) feature->OpenOffer();
        });
    }
}

void PlinkoFeatureBase::OnFirstFrame() {
    // With buildOnStart off, the owner has to call Build itself.
    if (buildOnStart) Build();
}

void PlinkoFeatureBase::OnDisable() {
    Save();
}

FeatureInfo& PlinkoFeatureBase::GetInfo() const {
    ShooterSave& save = Record();
    return save.GetStageInfo(save.CompletedStageCount).GetFeatureInfo(_id);
}

// A feature built with 3 completed stages keeps writing to entry 3 even after the count has moved
// to 4. Before Build there is no such stage, so the current one is used.
FeatureInfo& PlinkoFeatureBase::Entry() const {
    if (_builtStage < 0) return GetInfo();
    return Record().GetStageInfo(_builtStage).GetFeatureInfo(_id);
}

void PlinkoFeatureBase::SaveRecord() {
    KivCore::KSaver::SaveData<ShooterSave>();
}

void PlinkoFeatureBase::Build() {
    // Must come before Entry, which picks the stage by this value.
    _builtStage = Record().CompletedStageCount;
    FeatureInfo& info = Entry();
    // isSet tells a stored lock state from a fresh entry; without it a new entry's isUnlocked
    // would override the authored default.
    if (info.isSet) {
        IsUnlocked = info.isUnlocked;
    } else {
        IsUnlocked = unlockedByDefault;
        info.isSet = true;
        info.isUnlocked = IsUnlocked;
    }
    SetFeatureStatus();
}

void PlinkoFeatureBase::SetFeatureStatus() {
    if (auto* main = mainRoot.Get()) main->SetActive(IsUnlocked);
    if (auto* purchase = purchaseRoot.Get()) purchase->SetActive(!IsUnlocked);
    // Runs on every Build and Unlock, so a listener can be called more than once for the same
    // state.
    const auto& event = IsUnlocked ? unLockedEvent : lockedEvent;
    if (event) event();
}

void PlinkoFeatureBase::OnBallEntered(engine::Collider& other) {
    if (BallBase* ball = FindBall(&other)) CheckHit(ball);
}

void PlinkoFeatureBase::CheckHit(BallBase* ball) {
    // Both trigger and collision hits come through here, so a locked feature ignores balls on
    // either path.
    if (!ball || !ball->CanHit || !IsUnlocked) return;
    OnBallHit(*ball);
}

void PlinkoFeatureBase::Unlock() {
    IsUnlocked = true;
    // Live flag and saved entry change together, and the save is written before any listener runs.
    Entry().isUnlocked = true;
    SaveRecord();
    SetFeatureStatus();
    int completed = Record().CompletedStageCount;
    auto& port = KivCore::PublisherPort::Get();
    port.Unlock(_id, true, false, 0, completed + 1, 0, 0);
    port.PubEvent(_id, KivCore::PubParams::New().Set("level", completed));
}

void PlinkoFeatureBase::OpenOffer() {
    // A second tap would open a second popup that remembers the frozen time
    // scale and puts it back last.
    if (_isOfferOpen || !offerDisplay || StageStatic::IsStageChanging) return;
    KivExtras::PopupDisplay* view = offerDisplay->OpenPopup(nullptr);
    // Nothing has been changed yet, so after a failed opening the game keeps running and a later
    // tap can try again.
    if (!view) return;
    _isOfferOpen = true;
    engine::World* world = &GetWorld();
    float timeScale = world->GetTime().Scale();
    world->GetTime().SetScale(0);
    if (auto* popup = view->GetComponent<FeatureOfferPopup>()) popup->Build(this);
    // Restored whatever the view carries: a popup without the offer component
    // must not leave the game frozen.
    engine::Ref<PlinkoFeatureBase> self(this);
    KivExtras::CombineAction(view->PopupClosedAction, std::function<void()>([self, world, timeScale] {
                                 // The captured world is compared before it is used, so a world
                                 // that has been replaced is never touched.
                                 if (engine::World::Current() == world) world->GetTime().SetScale(timeScale);
                                 if (auto* feature = self.Get()) feature->_isOfferOpen = false;
                             }));
}

// At (1.2, 3.4, 0) the sum 4.6 rounds to 5 and the order is 1005.
int PlinkoFeatureBase::GetEnableOrder() {
    engine::Vec3 p = GetTransform().Position();
    float sum = p.x + p.y;
    sum += p.z;
    return KivCore::RoundToIntHalfEven(static_cast<double>(sum)) + kEnableOrderOffset;
}

// Subtracts y and adds no offset, so features mix with the pegs here: (1.2, 3.4, 0) gives -2.
int PlinkoFeatureBase::GetDisableOrder() {
    engine::Vec3 p = GetTransform().Position();
    float sum = p.x - p.y;
    sum += p.z;
    return KivCore::RoundToIntHalfEven(static_cast<double>(sum));
}

// The vectors are taken by value because the callers pass temporaries; references would dangle
// once the coroutine suspends. Without a root it finishes at once.
engine::Routine PlinkoFeatureBase::ScaleRoot(engine::Vec3 from, engine::Vec3 to) {
    engine::SceneObject* target = root.Get();
    if (!target) co_return;
    target->GetTransform().SetLocalScale(from);
    engine::TweenHandle tween = GetWorld()
                                    .Get<engine::TweenSystem>()
                                    .Scale(target->GetTransform(), to, kScaleSeconds)
                                    .SetEase(engine::Ease::Linear)
                                    .SetLink(*target);
    co_await tween;
}

engine::Routine PlinkoFeatureBase::EnablePlinkoItem(int /*index*/) {
    return ScaleRoot({0, 0, 0}, {1, 1, 1});
}

engine::Routine PlinkoFeatureBase::DisablePlinkoItem(int /*index*/) {
    return ScaleRoot({1, 1, 1}, {0, 0, 0});
}

void PlinkoFeatureBase::DisabledInstant() {
    if (auto* target = root.Get()) target->GetTransform().SetLocalScale({0, 0, 0});
}

}  // namespace Project
