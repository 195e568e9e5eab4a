#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiRect.h"

namespace Project {

// A vertical scroll view: shows the part of a taller content rectangle picked
// by the vertical position (1 the top, 0 the bottom).
class ConsoleScrollView : public engine::Component {
public:
    engine::Ref<engine::UiRect> content;  // anchored to the view's top edge

    float VerticalPosition() const { return _verticalPosition; }
    void SetVerticalPosition(float position);

private:
    float _verticalPosition = 1;
};

}  // namespace Project
