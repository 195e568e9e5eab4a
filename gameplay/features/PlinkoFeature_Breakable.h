#pragma once

#include <cstdint>

#include "engine/render/TextRenderer.h"
#include "engine/tween/TweenHandle.h"
#include "gameplay/features/PlinkoFeatureBase.h"

namespace Project {

// A solid block that breaks after `health` ball hits, pays rewardMoney coins
// and experience once, and leaves its clean face behind. Its remaining
// health and whether it paid are saved with its stage.
class PlinkoFeature_Breakable : public PlinkoFeatureBase {
public:
    static constexpr float kPunch = 0.2f;
    static constexpr float kPunchSeconds = 0.15f;
    // Released debris falls for this long, then goes.
    static constexpr float kDebrisSeconds = 3.0f;

    engine::Ref<engine::SceneObject> partParent;  // debris pieces, each with a body and a collider
    int64_t health = 10;
    engine::Ref<engine::TextRenderer> healthText;  // optional
    int rewardMoney = 100;
    engine::Ref<engine::SceneObject> cleanRoot;

    int64_t CurrentHealth = 0;
    bool _isRewardGiven = false;
    bool _isDeath = false;

    void Build() override;
    // Only once built: an unbuilt block has no health of its own to write.
    void Save() override;
    void OnBallHit(BallBase& ball) override;
    // True the first time the health is gone; the block then breaks apart
    // (instant: without debris, as when it was already broken).
    bool CheckDeath(bool instant);

    void OnCollisionEntered(const engine::Collision& collision) override;

private:
    void ShowHealth();
    void ReleaseDebris();
    void PayReward();
    engine::TweenHandle _bounce;
    bool _isBuilt = false;
};

}  // namespace Project
