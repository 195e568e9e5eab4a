#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/stats/StatHandler.h"
#include "core/update/IUpdateable.h"
#include "engine/math/Vec.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiImage.h"
#include "gameplay/effects/ParticleManager.h"

namespace Project {

class ShooterCompBase;
class ShooterData;
class ShooterSlot;
class TurretAnimator;

// A turret of one level. On an active slot it fires volleys of balls into the
// board at the rate of its stats and the global bonuses; every so many balls
// it charges one empowered volley of higher-level balls.
class ShooterBase : public engine::Component, public KivCore::IUpdateable {
public:
    static constexpr float kVolleyGap = 0.2f;      // between the volleys of one firing
    static constexpr float kLaunchImpulse = 3.5f;  // along the body's up direction
    static constexpr float kHitDelay = 0.15f;      // a fresh ball cannot be collected yet
    static constexpr float kNoAttackInterval = 10000;
    static constexpr float kFillDuration = 0.2f;
    static constexpr float kShootParticleLifetime = 0.2f;

    engine::Ref<ParticleManager> particleManager;  // taken at build
    engine::Ref<TurretAnimator> anim;
    engine::Ref<engine::ShapeRenderer> meshRenderer;
    std::vector<engine::Ref<engine::SceneObject>> shootPoints;  // one ball each per volley
    engine::Ref<engine::SceneObject> barrels;
    engine::Ref<engine::SceneObject> body;  // its up direction is the launch direction
    engine::Ref<engine::UiImage> loadingFillImage;

    engine::Ref<ShooterSlot> Slot;
    std::function<void()> OnBuiltAction;
    bool IsLoading = false;
    bool CanShoot = false;
    std::unique_ptr<KivCore::StatHandler> StatHandler;
    const ShooterData* Data = nullptr;
    int Level = 0;
    std::vector<engine::Ref<ShooterCompBase>> CompList;
    // Mirrors ShooterStatic::IsInteractionDisabledRP; the tutorial may set it
    // on one shooter until the shared flag next changes.
    bool IsInteractionDisabled = false;
    bool IsDisplay = false;

    // Once: a second call changes nothing.
    void Build(const ShooterData& data, int level);
    void ManagedUpdate() override;
    // Seconds between volleys.
    float GetAttackSpeed() const;
    engine::Routine ShootAsync();
    void Shoot();
    void CreateBall(int ballLevel, int i);
    void CheckEmpower();
    void UpdateEmpowerFill();
    void SetCanShoot(bool status);
    void UpdateShooter();
    void PlaceToSlot(ShooterSlot* slot);
    void ReplaceToSlot() { UpdateShooter(); }
    // Leaves its slot and destroys the shooter's object.
    void Dispose();
    void OnMerged() {}

    bool IsEmpowered() const { return _isEmpowered; }
    float ShotBallCount() const { return _shotBallCount; }
    float Timer() const { return _timer; }
    bool IsShooting() const { return _isShooting; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void CollectComponents(engine::SceneObject& object, bool isRoot);
    // Made once: a shooter punches its barrels with every shot.
    const std::string& PunchId();

    bool _isEmpowered = false;
    float _shotBallCount = 0;
    std::string _punchId;
    float _timer = 0;
    bool _isShooting = false;
    engine::TweenHandle _empowerFillTween;
};

}  // namespace Project
