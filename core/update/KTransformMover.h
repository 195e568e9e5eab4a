#pragma once

#include "core/update/KComponentTransformBase.h"

namespace KivCore {

// A placeholder kept for scenes that carry it; it moves nothing.
class KTransformMover : public KComponentTransformBase {
public:
    void OnComponentActivated() override {}
    void OnComponentDeActivated() override {}
    void OnComponentTicked(float) override {}
};

}  // namespace KivCore
