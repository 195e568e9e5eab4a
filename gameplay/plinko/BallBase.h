#pragma once

#include <functional>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"
#include "gameplay/plinko/BallData.h"
#include "services/pools/IPool.h"

namespace Project {

// A ball in play. Its motion is the physics engine's alone; the ball keeps its
// level, its hit gate and its place in BallStatic's active list. Balls come
// from pools, one per template, and go back to them when disposed.
class BallBase final : public engine::Component, public KivExtras::IPoolObject<BallBase> {
public:
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::Collider> col;
    // Collectors, the fail-safe and features ignore the ball while false.
    bool CanHit = false;
    int StartLevel = 0;
    int UpgradedLevel = 0;
    bool IsClone = false;
    std::optional<BallData> Data;

    engine::RigidBody* Rb() const { return rb.Get(); }

    // Only the first call counts.
    void Build(const BallData& data, int level);
    void SetCanHit(bool status) { CanHit = status; }
    // Closes the hit gate now and opens it after `time` seconds of game time.
    void DelayHit(float time);
    void DisableInteraction();
    void EnableInteraction();
    // Data, levels and velocities; neither IsClone nor CanHit.
    void CopyStats(const BallBase& original);
    void Upgrade(const BallBase& original) { CopyStats(original); }
    void Clone(const BallBase& original);
    // Saturates at the ends of the int range rather than overflowing.
    int GetLevel() const;
    int GetMoney() const;
    void UpgradeLevel(int value);
    // Leaves the active list at once and is switched off: a pooled ball goes
    // back to its pool, any other is freed at the end of the frame. A second
    // call does nothing more.
    void Dispose();

    void BuildPoolObject(std::function<void(BallBase*)> returnAction) override {
        returnAction_ = std::move(returnAction);
    }
    void ReturnPoolObject() override {
        if (returnAction_) returnAction_(this);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    // What a new copy of the template would be, for the ball's next shot.
    void ResetForReuse();

    std::function<void(BallBase*)> returnAction_;
};

// The ball lookup rule: a collider belongs to a ball when it has an attached
// body whose object carries a BallBase. Null otherwise.
BallBase* FindBall(const engine::Collider* collider);

}  // namespace Project
