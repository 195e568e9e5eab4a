/*
 * Runs a turret from its build to its removal. Build must come first, as it makes the stats that
 * Shoot reads. While the component is enabled, ManagedUpdate drives a timer that starts
 * ShootAsync; this calls Shoot for each volley, which makes one ball per shoot point and then
 * updates the empower charge. PlaceToSlot decides through SetCanShoot whether the timer runs at
 * all.
 */
#include "gameplay/shooters/ShooterBase.h"

#include <algorithm>
#include <cstdint>

#include "core/events/RBuss.h"
#include "core/update/UpdateManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/plinko/BallCatalog.h"
#include "gameplay/plinko/BallStatic.h"
#include "gameplay/shooters/ShooterCatalog.h"
#include "gameplay/shooters/ShooterCompBase.h"
#include "gameplay/shooters/ShooterLevelLabel.h"
#include "gameplay/shooters/ShooterSlot.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "gameplay/shooters/TurretAnimator.h"
#include "gameplay/stage/StageREvents.h"

namespace Project {

using KivCore::KStatEnum;

void ShooterCompBase::Build(ShooterBase& shooter) {
    Shooter = &shooter;
}

// Reads a level that ShooterBase::Build has already set; level 0 shows 1.
void ShooterLevelLabel::Build(ShooterBase& shooter) {
    ShooterCompBase::Build(shooter);
    if (text) text->SetText(std::to_string(shooter.Level + 1));
}

void ShooterBase::OnEnable() {
    KivCore::UpdateManager::Register(static_cast<KivCore::IUpdateable*>(this));
}

void ShooterBase::OnDisable() {
    KivCore::UpdateManager::Unregister(static_cast<KivCore::IUpdateable*>(this));
}

void ShooterBase::Build(const ShooterData& data, int level) {
    // Data doubles as the mark of a built shooter, so a repeated call cannot subscribe twice or
    // reset the stats.
    if (Data) return;
    ShooterStatic::IsInteractionDisabledRP
        .Subscribe([this](bool disabled) { IsInteractionDisabled = disabled; })
        .AddTo(*this);
    if (body) {
        body->GetTransform().SetLocalScale(engine::Vec3::Zero());
        GetWorld()
            .Get<engine::TweenSystem>()
            .Scale(body->GetTransform(), 1.0f, 0.15f)
            .SetEase(engine::Ease::OutBack)
            .SetLink(body.Get());
    }
    // Data, level and stats are set before the components are built, since these may read them
    // through the shooter, as the level label does.
    Data = &data;
    Level = level;
    StatHandler = std::make_unique<KivCore::StatHandler>();
    StatHandler->InitStats(data.statsList);

    CompList.clear();
    CollectComponents(Owner(), true);
    for (auto& comp : CompList)
        if (comp) comp->Build(*this);

    using namespace KivCore;
    RBuss::OnEvent<StageREvents::StageChangeProcessStartedREvent>().TakeUntilDestroy(*this).Subscribe(
        [this](const StageREvents::StageChangeProcessStartedREvent&) { IsLoading = true; });
    RBuss::OnEvent<StageREvents::StageChangeProcessFinishedREvent>().TakeUntilDestroy(*this).Subscribe(
        [this](const StageREvents::StageChangeProcessFinishedREvent&) { IsLoading = false; });
    if (OnBuiltAction) OnBuiltAction();
    particleManager = ParticleManager::instance;
}

// The shooter's own object is searched even while it is still inactive; below
// it only objects that are active themselves.
void ShooterBase::CollectComponents(engine::SceneObject& object, bool isRoot) {
    // The catalog builds a shooter while its object is inactive; without the exception for the
    // root, CompList would stay empty. An inactive child is skipped with everything below it.
    if (!isRoot && !object.ActiveSelf()) return;
    for (ShooterCompBase* comp : object.GetComponents<ShooterCompBase>()) CompList.emplace_back(comp);
    for (auto& child : object.Children()) CollectComponents(*child, false);
}

void ShooterBase::ManagedUpdate() {
    // The timer stands still during a stage change, off an active slot and during a firing, so the
    // next interval counts from the end of the last firing.
    if (IsLoading || !CanShoot || _isShooting) return;
    float interval = GetAttackSpeed();
    _timer += GetWorld().GetTime().Delta();
    // The interval is worked out anew each frame, so a changed bonus counts at once. Time beyond
    // the interval is dropped: a long frame starts one firing, not several.
    if (interval <= _timer) {
        _timer = 0;
        GetWorld().Get<engine::RoutineSystem>().Start(this, ShootAsync());
    }
}

float ShooterBase::GetAttackSpeed() const {
    // The bonus is a percentage of the speed: 2 with a bonus of 50 gives 3, an interval of about
    // 0.33 seconds. A speed of 0, or no stats yet, gives kNoAttackInterval instead of a division
    // by zero.
    float s = StatHandler ? StatHandler->GetTotalStatValue(KStatEnum::AttackSpeed) : 0.0f;
    s = s + s * (static_cast<float>(ShooterStatic::GetBonus(BonusTypes::AttackSpeed)) / 100.0f);
    return s > 0 ? 1.0f / s : kNoAttackInterval;
}

engine::Routine ShooterBase::ShootAsync() {
    _isShooting = true;
    // Read once, so a bonus that changes during a firing counts from the next one.
    int count = ShooterStatic::GetBonus(BonusTypes::ShootCount) + 1;
    for (int i = 0; i < count; ++i) {
        Shoot();
        if (i >= 1) co_await engine::Wait::Seconds(kVolleyGap);
    }
    _isShooting = false;
}

void ShooterBase::Shoot() {
    int ballLevel = StatHandler->GetTotalStatValueRounded(KStatEnum::BallLevel) +
                    ShooterStatic::GetBonus(BonusTypes::BallLevel);
    // The flag is read before CheckEmpower clears it, so it covers the whole volley. Stat 2, bonus
    // 1 and empower level 2 give balls of level 5.
    if (_isEmpowered) ballLevel += StatHandler->GetTotalStatValueRounded(KStatEnum::EmpowerLevel);
    for (int i = 0; i < static_cast<int>(shootPoints.size()); ++i) {
        CreateBall(ballLevel, i);
        _shotBallCount += 1;
    }
    CheckEmpower();
    UpdateEmpowerFill();
}

// Runs after the volley's balls are counted. An empowered volley uses up the charge, and its own
// balls do not count towards the next. With two shoot points and an empower count of 5, the count
// goes 2, 4, 6; the fourth volley is empowered and sets it back to 0.
void ShooterBase::CheckEmpower() {
    if (_isEmpowered) {
        _isEmpowered = false;
        _shotBallCount = 0;
        if (loadingFillImage) loadingFillImage->SetFillAmount(0);
    }
    if (_shotBallCount >= static_cast<float>(StatHandler->GetTotalStatValueRounded(KStatEnum::EmpowerCount)))
        _isEmpowered = true;
}

void ShooterBase::UpdateEmpowerFill() {
    // The old tween is stopped first, or two would write the same fill amount.
    _empowerFillTween.Kill();
    int n = StatHandler->GetTotalStatValueRounded(KStatEnum::EmpowerCount);
    // With a count of 5, 6 balls clamp to a full bar; a count of 0 gives an empty one and avoids
    // dividing by zero.
    float target = n == 0 ? 0.0f : std::clamp(_shotBallCount / static_cast<float>(n), 0.0f, 1.0f);
    if (!loadingFillImage) return;
    // Linked to the shooter, the tween ends with it: the callbacks may hold it plainly.
    _empowerFillTween = GetWorld()
                            .Get<engine::TweenSystem>()
                            .To<float>(
                                [this] {
                                    engine::UiImage* image = loadingFillImage.Get();
                                    return image ? image->FillAmount() : 0.0f;
                                },
                                [this](float v) {
                                    if (engine::UiImage* image = loadingFillImage.Get())
                                        image->SetFillAmount(v);
                                },
                                target, kFillDuration)
                            .SetEase(engine::Ease::Linear)
                            .SetLink(this);
}

void ShooterBase::CreateBall(int ballLevel, int i) {
    const BallCatalog* catalog = BallStatic::BallCatalog;
    BallBase* ball = catalog ? catalog->GetSpawnedBall(ballLevel) : nullptr;
    engine::SceneObject* point = shootPoints[static_cast<size_t>(i)].Get();
    if (ball && point) {
        ball->DelayHit(kHitDelay);
        ball->Owner().SetActive(true);
        engine::Transform& t = ball->GetTransform();
        t.SetPosition(point->GetTransform().Position());
        t.SetRotation(point->GetTransform().Rotation());
        t.SetLocalScale(engine::Vec3::One());
        engine::Vec3 up = body ? body->GetTransform().Up() : GetTransform().Up();
        if (engine::RigidBody* rb = ball->Rb()) rb->AddImpulse(up.XY() * kLaunchImpulse);
    }
    auto& tweens = GetWorld().Get<engine::TweenSystem>();
    const std::string& id = PunchId();
    // A shot can come while the last punch still runs; stopping it and restoring the scale keeps
    // the barrels from drifting from their size.
    tweens.Kill(id);
    if (barrels) {
        barrels->GetTransform().SetLocalScale(engine::Vec3::One());
        tweens.PunchScale(barrels->GetTransform(), {0.15f, 0.15f, 0.15f}, 0.2f, 10, 1)
            .SetId(id)
            .SetLink(barrels.Get());
    }
    if (ParticleManager* particles = particleManager.Get(); particles && point)
        particles->ShootParticle(particles->shootParticle, point->GetTransform().Position(),
                                 kShootParticleLifetime, body.Get());
}

const std::string& ShooterBase::PunchId() {
    // The transform's address tells living shooters apart, so a shot does not stop the punch of
    // another turret.
    if (_punchId.empty())
        _punchId = std::to_string(reinterpret_cast<uintptr_t>(&GetTransform())) + "barrelPunch";
    return _punchId;
}

void ShooterBase::SetCanShoot(bool status) {
    CanShoot = status;
    if (anim) {
        anim->Rebind();
        anim->SetBool(TurretAnimator::kShootable, CanShoot);
    }
    // The parent carries the bar's background, so hiding it hides the whole bar and not just the
    // fill.
    if (loadingFillImage)
        if (engine::SceneObject* parent = loadingFillImage->Owner().Parent()) parent->SetActive(CanShoot);
}

void ShooterBase::UpdateShooter() {
    // A shooter without a slot cannot fire.
    SetCanShoot(Slot && Slot->IsActiveSlot);
}

void ShooterBase::PlaceToSlot(ShooterSlot* slot) {
    Slot = slot;
    UpdateShooter();
}

void ShooterBase::Dispose() {
    // Only its own place: the slot may already hold the shooter that replaced it.
    if (ShooterSlot* slot = Slot.Get(); slot && slot->PlacedShooter.Get() == this) slot->ClearSlot();
    GetWorld().Destroy(&Owner());
}

}  // namespace Project
