#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiGraphic.h"

namespace Project {

// Stands in for an authored animation: on its "Play" trigger the graphic
// flares to full brightness and settles back.
class LightAnimator : public engine::Component {
public:
    static constexpr float kFlareSeconds = 0.35f;

    engine::Ref<engine::UiGraphic> graphic;
    float restAlpha = 0.25f;
    int triggerCount = 0;

    // A stable id for a trigger name.
    static int ParameterId(std::string_view name);
    void SetTrigger(int id);

    void OnEnable() override;

private:
    engine::TweenHandle _flare;
};

}  // namespace Project
