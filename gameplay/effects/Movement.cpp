/*
 * Drags an object with a screen pointer and brings it back when it lies outside fixed limits.
 * SetOffset has to run when a drag begins, since MoveActions adds the offset it stored.
 */
#include "gameplay/effects/Movement.h"

#include <cstdint>

#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace Project {

std::string Movement::CorrectionId() const {
    return "Movement_" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

// Lowering the pointer by yOffset only here makes later moves place the object higher by that many
// pixels' worth of world distance.
void Movement::SetOffset(engine::Vec3 _pos, const engine::Camera& _cam) {
    float depth = -_cam.GetTransform().Position().z;
    engine::Vec3 world = _cam.ScreenToWorld({_pos.x, _pos.y - yOffset, depth});
    offset = GetTransform().Position() - world;
}

void Movement::MoveActions(engine::Vec3 _point, const engine::Camera& _cam) {
    float depth = -_cam.GetTransform().Position().z;
    engine::Vec3 world = _cam.ScreenToWorld({_point.x, _point.y, depth});
    GetTransform().SetPosition({world.x + offset.x, world.y + offset.y, offset.z});
}

void Movement::SetBoundaries() {
    auto& tweens = GetWorld().Get<engine::TweenSystem>();
    std::string id = CorrectionId();
    // Killed once, before either axis starts: both tweens share the id, so a kill between them
    // would cancel the first. At (3, -2.5), y goes to -2 and x to 2.75.
    tweens.Kill(id);
    engine::Vec3 p = GetTransform().Position();
    auto correct = [&](engine::Axis axis, float to) {
        tweens.MoveAxis(GetTransform(), axis, to, kCorrectionSeconds).SetId(id).SetLink(Owner());
    };
    if (p.y < kMinY)
        correct(engine::Axis::Y, kMinY);
    else if (p.y > kMaxY)
        correct(engine::Axis::Y, kMaxY);
    if (p.x < kMinX)
        correct(engine::Axis::X, kMinX);
    else if (p.x > kMaxX)
        correct(engine::Axis::X, kMaxX);
}

}  // namespace Project
