#pragma once

#include <string>

#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace Project {

// Moves its object after a pointer, held at the offset it had when the
// pointer took it, and pulls it back inside the play bounds. Nothing in the
// game drives it.
class Movement : public engine::Component {
public:
    static constexpr float kMinY = -2, kMaxY = 2;
    static constexpr float kMinX = -2.75f, kMaxX = 2.75f;
    static constexpr float kCorrectionSeconds = 0.2f;

    float yOffset = 0;  // screen pixels
    engine::Vec3 offset;

    virtual void MoveActions(engine::Vec3 _point, const engine::Camera& _cam);
    virtual void SetOffset(engine::Vec3 _pos, const engine::Camera& _cam);
    virtual void SetBoundaries();

    // The id that tags this object's correction tweens.
    std::string CorrectionId() const;
};

}  // namespace Project
