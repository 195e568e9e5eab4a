/*
 * Pays out balls that enter the collector's trigger and removes them. OnTriggerEntered lets
 * through balls whose hit gate is open; OnBallHit then switches off the ball's interaction, pays
 * through GiveMoney and Credit, starts the punch and flash, and disposes the ball last. The total
 * multiplier, a base from Build plus the amount given to SetMultiplier, decides both the pay and
 * the resting tint. While _isHit is set, further balls are paid without restarting the effects,
 * until OnFlashWhite clears it.
 */
#include "gameplay/plinko/BallCollector.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/damage/DamageNumber.h"
#include "gameplay/damage/DamageNumberManager.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/plinko/BallStatic.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "services/stock/StockStatic.h"

namespace Project {

namespace {

constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();

// Nearest integer of a float, halves to even, clamped to the 64-bit range.
int64_t RoundHalfEven(float value) {
    // NaN has no integer value and casting it is undefined, so it counts as 0. With the default
    // rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
    if (std::isnan(value)) return 0;
    float rounded = std::nearbyint(value);
    // The limit is 2^63, one more than int64_t holds and the nearest float to its maximum, so
    // equality must be caught before the cast too.
    if (rounded >= 9.2233720368547758e18f) return kMax64;
    if (rounded <= -9.2233720368547758e18f) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(rounded);
}

int64_t SaturatedAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    // A sum can overflow only when both operands have the same sign, so the sign of b tells which
    // end was passed.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? kMax64 : std::numeric_limits<int64_t>::min();
    return sum;
}

}  // namespace

int BallCollector::TotalMultiplier() const {
    int64_t total = static_cast<int64_t>(BaseMultiplier) + UpgradedMultiplier;
    return static_cast<int>(
        std::clamp<int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void BallCollector::Build() {
    // The base is taken afresh from the configured multiplier and the upgrade cleared, so building
    // again does not pile up levels.
    BaseMultiplier = multiplier;
    SetMultiplier(0);
    CheckColor();
    // CheckColor only chooses NormalColor; the body has to be painted here because no flash has
    // run yet.
    if (auto* body = rend.Get()) body->SetColor(NormalColor);
}

void BallCollector::SetMultiplier(int setAmount) {
    UpgradedMultiplier = setAmount;
    if (auto* label = multiplyText.Get()) label->SetText("X" + std::to_string(TotalMultiplier()));
    CheckColor();
}

void BallCollector::CheckColor() {
    if (colorList.empty()) return;
    // A total below zero (a booster taken off after a rebuild) still picks a
    // colour of the list.
    int64_t count = static_cast<int64_t>(colorList.size());
    // The remainder of a negative total is negative, so count is added before the second
    // remainder: with 4 colours, -1 becomes 3, while 5 gives 1.
    int64_t index = ((static_cast<int64_t>(TotalMultiplier()) % count) + count) % count;
    NormalColor = colorList[static_cast<size_t>(index)];
}

// Multiplier 3, level 4 and a bonus of 50 give base 3 * 5 = 15, extra 750 / 100 = 7.5 rounded to
// 8, and 23 coins. Passing through float costs precision in large amounts: a base of 16777217
// becomes 16777216.
int64_t BallCollector::Payout(int totalMultiplier, int64_t ballLevel, int bonusPercent) {
    int64_t base = 0;
    // On overflow the sign comes from the factors: level + 1 is negative exactly when ballLevel is
    // below -1, and equal signs saturate upward.
    if (__builtin_mul_overflow(static_cast<int64_t>(totalMultiplier), SaturatedAdd(ballLevel, 1), &base))
        base = (totalMultiplier < 0) == (ballLevel < -1) ? kMax64 : std::numeric_limits<int64_t>::min();
    int64_t coins = RoundHalfEven(static_cast<float>(base));
    int64_t product = 0;
    float scaled = __builtin_mul_overflow(coins, static_cast<int64_t>(bonusPercent), &product)
                       ? static_cast<float>(static_cast<double>(coins) * bonusPercent)
                       : static_cast<float>(product);
    int64_t extra = RoundHalfEven(scaled / 100.0f);
    return std::max<int64_t>(0, SaturatedAdd(coins, extra));
}

void BallCollector::GiveMoney(engine::Vec3 position, BallBase& ball) {
    // Added in 64 bits instead of through GetLevel, so the level is not clamped to the int range
    // before paying.
    int64_t level = static_cast<int64_t>(ball.StartLevel) + ball.UpgradedLevel;
    int64_t amount = Payout(TotalMultiplier(), level, ShooterStatic::GetBonus(BonusTypes::BallValue));
    if (const std::string* number = DamageNumberManager::FindLongNumber(amount))
        DamageNumber::Spawn(GetWorld(), *number, position, static_cast<float>(amount));
    Credit(amount);
}

void BallCollector::Credit(int64_t amount) {
    KivExtras::StockStatic::IncreaseStock(KivExtras::StockTypes::Coin, static_cast<float>(amount));
    // Experience takes an int, so larger amounts are capped before the cast; GiveMoney passes
    // Payout's result, which has no negative values to guard against.
    ExpStatic::IncreaseExp(static_cast<int>(std::min<int64_t>(amount, std::numeric_limits<int>::max())));
}

void BallCollector::OnBallHit(BallBase& ball) {
    engine::Ref<BallBase> paid(&ball);
    ball.DisableInteraction();
    GiveMoney(GetTransform().Position() + kNumberOffset, ball);
    if (!_isHit) {
        _isHit = true;
        auto& tweens = GetWorld().Get<engine::TweenSystem>();
        // _isHit is cleared by the flash, not by the punch, so a punch from an earlier hit may
        // still be running on the same transform.
        _punch.Kill(false);
        if (engine::SceneObject* root = punchRoot.Get()) {
            _punch =
                tweens.PunchScale(root->GetTransform(), engine::Vec3::One() * kPunch, kPunchDuration, 10, 1)
                    .SetLink(Owner())
                    .OnComplete([this] {
                        // Setting the scale to exactly one also removes any offset left by an
                        // earlier punch that was cut short.
                        if (engine::SceneObject* r = punchRoot.Get())
                            r->GetTransform().SetLocalScale(engine::Vec3::One());
                    });
        }
        PlayWhiteFlash(*this, kFlashIn, kFlashOut);
    }
    // The payout may have completed the stage, which disposes every ball
    // (this one included) before we get here.
    if (BallBase* stillHere = paid.Get()) stillHere->Dispose();
}

engine::Color BallCollector::FlashColor() const {
    engine::ShapeRenderer* body = rend.Get();
    return body ? body->GetColor() : NormalColor;
}

void BallCollector::SetFlashColor(engine::Color color) {
    if (engine::ShapeRenderer* body = rend.Get()) body->SetColor(color);
}

void BallCollector::OnTriggerEntered(engine::Collider& other) {
    BallBase* ball = FindBall(&other);
    if (ball && ball->CanHit) OnBallHit(*ball);
}

void BallCollector::OnEnable() {
    BallStatic::ActiveCollectorList.push_back(this);
}

void BallCollector::OnDisable() {
    auto& list = BallStatic::ActiveCollectorList;
    auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end()) list.erase(it);
}

}  // namespace Project
