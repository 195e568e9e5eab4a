/*
 * Runs a block that counts down saved health on each ball hit and breaks at zero. Build restores
 * the health or retires a block that is already spent, while OnBallHit takes one point at a time
 * and either pays the reward or plays a bounce. CheckDeath is the single gate to the broken state,
 * and its _isDeath flag keeps that step from running twice.
 */
#include "gameplay/features/PlinkoFeature_Breakable.h"

#include <string>
#include <vector>

#include "core/save/KSaver.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/damage/DamageNumber.h"
#include "gameplay/damage/DamageNumberManager.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/shooters/ShooterSave.h"
#include "services/stock/StockStatic.h"

namespace Project {

void PlinkoFeature_Breakable::Build() {
    PlinkoFeatureBase::Build();
    FeatureInfo& info = Entry();
    // A negative saved health marks an entry that has no value yet; 0 is a real value and means
    // broken.
    if (info.health < 0) {
        info.health = health;
        SaveRecord();
    }
    CurrentHealth = info.isFinished ? 0 : info.health;
    _isBuilt = true;
    ShowHealth();
    // Instant, and its result is ignored, so a block broken earlier vanishes without debris or a
    // second reward.
    CheckDeath(true);
}

void PlinkoFeature_Breakable::ShowHealth() {
    if (auto* text = healthText.Get()) text->SetText(std::to_string(CurrentHealth < 0 ? 0 : CurrentHealth));
}

void PlinkoFeature_Breakable::Save() {
    if (!_isBuilt) return;
    Entry().health = CurrentHealth;
    SaveRecord();
}

void PlinkoFeature_Breakable::OnCollisionEntered(const engine::Collision& collision) {
    if (BallBase* ball = FindBall(collision.collider)) CheckHit(ball);
}

void PlinkoFeature_Breakable::OnBallHit(BallBase& /*ball*/) {
    if (_isDeath) return;
    CurrentHealth -= 1;
    ShowHealth();
    // With health 2 the first hit leaves 1 and bounces; the second leaves 0, CheckDeath returns
    // true and the reward is paid.
    if (CheckDeath(false) && !_isRewardGiven) {
        PayReward();
        return;
    }
    _bounce.Kill();
    engine::SceneObject* target = root ? root.Get() : &Owner();
    // A punch killed halfway leaves the scale off, and the next one would start from there, so it
    // is reset first.
    target->GetTransform().SetLocalScale({1, 1, 1});
    _bounce =
        GetWorld()
            .Get<engine::TweenSystem>()
            .PunchScale(target->GetTransform(), engine::Vec3(kPunch, kPunch, kPunch), kPunchSeconds, 10, 1)
            .SetLink(*target);
}

void PlinkoFeature_Breakable::PayReward() {
    _isRewardGiven = true;
    // Recorded and saved before the coins are added, so the next Build finds the block finished.
    Entry().isFinished = true;
    SaveRecord();
    KivExtras::StockStatic::IncreaseStock(KivExtras::StockTypes::Coin, static_cast<float>(rewardMoney));
    ExpStatic::IncreaseExp(rewardMoney);
    if (auto name = DamageNumberManager::GetLongNumber(rewardMoney))
        DamageNumber::Spawn(GetWorld(), *name, GetTransform().Position() + engine::Vec3(0, 0, -1),
                            static_cast<float>(rewardMoney));
}

bool PlinkoFeature_Breakable::CheckDeath(bool instant) {
    if (CurrentHealth > 0 || _isDeath) return false;
    _isDeath = true;
    // Has to happen while the block is still active: the pieces are its descendants and would be
    // switched off with it.
    if (!instant) ReleaseDebris();
    _bounce.Kill();
    if (auto* clean = cleanRoot.Get()) {
        clean->SetActive(true);
        // Moved to the block's parent for the same reason, or the next step would hide it again.
        clean->GetTransform().SetParent(Owner().GetTransform().Parent(), true);
    }
    Owner().SetActive(false);
    return true;
}

void PlinkoFeature_Breakable::ReleaseDebris() {
    engine::SceneObject* parts = partParent.Get();
    if (!parts) return;
    std::vector<engine::SceneObject*> pieces;
    // Copied first, because detaching a piece changes the child list being walked.
    for (const auto& child : parts->Children()) pieces.push_back(child.get());
    auto& routines = GetWorld().Get<engine::RoutineSystem>();
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        engine::SceneObject* piece = *it;
        if (auto* body = piece->GetComponent<engine::RigidBody>()) body->SetType(engine::BodyType::Dynamic);
        if (auto* collider = piece->GetComponent<engine::Collider>()) collider->SetEnabled(true);
        piece->GetTransform().SetParent(nullptr, true);
        engine::Ref<engine::SceneObject> ref(piece);
        // Holds a Ref, so a piece destroyed before its time is up is skipped.
        routines.CallAfter(piece, kDebrisSeconds, [ref] {
            if (auto* p = ref.Get()) p->GetWorld().Destroy(p);
        });
    }
}

}  // namespace Project
