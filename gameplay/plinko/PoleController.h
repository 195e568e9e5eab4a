#pragma once

#include "engine/math/Vec.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/plinko/IPlinkoItem.h"
#include "gameplay/plinko/WhiteFlash.h"

namespace Project {

class BallBase;

// A peg: flashes white and jolts toward the ball that touched it, and rises
// into place or sinks away when its stage comes or goes.
class PoleController : public engine::Component, public IPlinkoItem, public IWhiteFlash {
public:
    static constexpr float kFlashIn = 0.125f;
    static constexpr float kFlashOut = 0.25f;
    static constexpr float kJoltStrength = 0.125f;
    static constexpr float kJoltDuration = 0.1f;
    static constexpr float kMoveDuration = 0.2f;
    // A ball landing this close to straight above the peg's centre is nudged
    // sideways at this speed.
    static constexpr float kBalancedOffset = 0.01f;
    static constexpr float kNudgeSpeed = 0.3f;

    engine::Color hitColor = engine::Color::White();  // kept for the template; the flash is white
    engine::Color normalColor = engine::Color::White();
    bool IsHit = false;
    // The renderer whose colour flashes; each peg has its own.
    engine::Ref<engine::ShapeRenderer> CachedMat;
    engine::Ref<engine::SceneObject> punchRoot;
    engine::Ref<engine::SceneObject> movePos;
    engine::Ref<engine::SceneObject> bottomPos;
    engine::Ref<engine::SceneObject> mainPos;

    int GetEnableOrder() override;
    int GetDisableOrder() override;
    engine::Routine EnablePlinkoItem(int index) override;
    engine::Routine DisablePlinkoItem(int index) override;
    void DisabledInstant() override;
    // Seconds the index-th item of a sequence takes to move.
    static float MoveDuration(int index) { return (1.0f / static_cast<float>(index + 1)) * kMoveDuration; }

    engine::Component& FlashOwner() override { return *this; }
    engine::Color FlashColor() const override;
    void SetFlashColor(engine::Color color) override;
    engine::Color RestColor() const override { return normalColor; }
    void OnFlashWhite() override { IsHit = false; }

    void OnFirstFrame() override;
    void OnCollisionEntered(const engine::Collision& collision) override;

private:
    engine::Routine MoveBetween(bool sinking, int index);
    void NudgeIfBalanced(BallBase& ball);

    bool nudgeRight_ = true;
};

}  // namespace Project
