#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "gameplay/plinko/WhiteFlash.h"

namespace Project {

class BallBase;

// A slot at the bottom of the board: pays each ball that falls in by its
// total multiplier, flashes and bounces, and removes the ball.
class BallCollector : public engine::Component, public IWhiteFlash {
public:
    static constexpr float kFlashIn = 0.125f;
    static constexpr float kFlashOut = 0.25f;
    static constexpr float kPunch = 0.2f;
    static constexpr float kPunchDuration = 0.2f;
    // Where the paid amount floats up, from the collector's position.
    // Above the cup's top edge, so the rising number never covers the
    // multiplier label inside the cup.
    static constexpr engine::Vec3 kNumberOffset{0, 0.35f, -1};

    engine::Ref<engine::ShapeRenderer> rend;
    std::vector<engine::Color> colorList;  // tint by total multiplier
    int multiplier = 1;
    engine::Ref<engine::TextRenderer> multiplyText;
    engine::Ref<engine::SceneObject> punchRoot;
    engine::Color NormalColor = engine::Color::White();
    int BaseMultiplier = 0;
    int UpgradedMultiplier = 0;
    bool _isHit = false;
    engine::TweenHandle _punch;

    // Saturates at the ends of the int range.
    int TotalMultiplier() const;

    void Build();
    void SetMultiplier(int setAmount);
    // Picks the resting tint; the body shows it after its next flash.
    void CheckColor();
    void GiveMoney(engine::Vec3 position, BallBase& ball);
    void OnBallHit(BallBase& ball);

    // Coins (and experience) for one ball, in 64 bits: never negative.
    static int64_t Payout(int totalMultiplier, int64_t ballLevel, int bonusPercent);

    engine::Component& FlashOwner() override { return *this; }
    engine::Color FlashColor() const override;
    void SetFlashColor(engine::Color color) override;
    engine::Color RestColor() const override { return NormalColor; }
    void OnFlashWhite() override { _isHit = false; }

    void OnTriggerEntered(engine::Collider& other) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Hands the amount to the coin balance and the experience bar.
    void Credit(int64_t amount);
};

}  // namespace Project
