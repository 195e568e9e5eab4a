#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Applies to a whole subtree: alpha multiplies every graphic below it; with
// interactable off no control below reacts; with blocksRaycasts off the
// pointer passes through the subtree.
class UiGroup : public Component {
public:
    bool interactable = true;
    bool blocksRaycasts = true;

    float GetAlpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }

private:
    float alpha_ = 1;
};

}  // namespace engine
