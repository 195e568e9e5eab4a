#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiCanvas.h"

namespace KivCore {

// Gives a world canvas the main camera, which converts its pointer
// positions, when the component is created.
class WorldCameraSetter : public engine::Component {
public:
    engine::Ref<engine::UiCanvas> canvas;

    void OnCreate() override;
};

}  // namespace KivCore
