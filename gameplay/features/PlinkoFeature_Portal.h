#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/features/PlinkoFeatureBase.h"

namespace Project {

// A portal pair: a ball entering the entry shrinks into it, reappears at the
// exit and falls on from there.
class PlinkoFeature_Portal : public PlinkoFeatureBase {
public:
    static constexpr float kPunch = 0.05f;
    static constexpr float kPunchSeconds = 0.2f;
    static constexpr float kMoveSeconds = 0.15f;
    static constexpr float kShrinkSeconds = 0.175f;
    static constexpr float kGrowSeconds = 0.175f;

    engine::Ref<engine::SceneObject> exitPortal;
    engine::Ref<engine::SceneObject> entryPortal;
    bool isHit = false;
    bool isHit2 = false;

    void OnBallHit(BallBase& ball) override;

private:
    void Punch(engine::SceneObject* portal, bool& flag);
};

}  // namespace Project
