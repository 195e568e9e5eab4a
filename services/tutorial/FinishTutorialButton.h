#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiButton.h"

namespace KivExtras {

// Ends the tutorial on a tap, wherever it stands.
class FinishTutorialButton : public engine::Component {
public:
    engine::Ref<engine::UiButton> button;

    void OnCreate() override;
};

}  // namespace KivExtras
