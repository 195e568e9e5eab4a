#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSlider.h"

namespace KivCore {

// A volume slider with a percent text and an icon that shows mute at zero.
// Values are 0..100; the engine's slider holds them as 0..1.
class SettingsSlider : public engine::Component {
public:
    using Callback = std::function<void(float)>;

    engine::Ref<engine::UiSlider> slider;
    engine::Ref<engine::UiLabel> percentTextField;
    engine::Ref<engine::UiImage> activeImage;
    engine::Ref<engine::UiImage> deActiveImage;

    engine::UiSlider* Slider() const { return slider.Get(); }

    // Calls onValueChanged on every change of the slider, then sets it to
    // currentValue and calls onValueChanged once with it.
    void Build(float currentValue, Callback onValueChanged);
    void UpdateSlider(const Callback& onValueChanged, float value);
    void UpdateSliderValue(float value);

    // "50%" for 50, "33.5%" for 33.5: the shortest text that reads back.
    static std::string PercentText(float value);
};

}  // namespace KivCore
