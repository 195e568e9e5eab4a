#pragma once

#include "engine/math/Vec.h"

namespace KivCore {

// A half-line in the world: where it starts and where it heads (normalised by
// whoever casts it).
struct Ray {
    engine::Vec3 origin;
    engine::Vec3 direction{0, 0, 1};

    engine::Vec3 GetPoint(float distance) const { return origin + direction.Normalized() * distance; }
};

}  // namespace KivCore
