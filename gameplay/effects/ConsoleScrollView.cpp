/*
 * Turns a scroll position from 0 to 1 into an offset of the content rectangle.
 */
#include "gameplay/effects/ConsoleScrollView.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Project {

void ConsoleScrollView::SetVerticalPosition(float position) {
    _verticalPosition = std::clamp(position, 0.0f, 1.0f);
    engine::UiRect* rect = content.Get();
    auto* own = GetComponent<engine::UiRect>();
    if (!rect || !own) return;
    // Content 500 tall in a view of 200 hides 300, so position 0.25 moves it up by 225. Shorter
    // content hides nothing and stays put.
    float hidden = std::max(0.0f, rect->sizeDelta.y - own->Size().y);
    rect->anchoredPosition.y = (1 - _verticalPosition) * hidden;
}

}  // namespace Project
