/*
 * Links a 0..1 engine slider to a 0..100 callback, a percent label and a pair of mute icons. Build
 * installs the listener and pushes the starting value through the same display update that later
 * changes use.
 */
#include "core/settings/SettingsSlider.h"

#include <charconv>

#include "engine/scene/SceneObject.h"

namespace KivCore {

std::string SettingsSlider::PercentText(float value) {
    char buffer[32];
    // Without a precision to_chars writes the shortest exact form, which for a float always fits
    // in 32 characters.
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end) + "%";
}

void SettingsSlider::Build(float currentValue, Callback onValueChanged) {
    if (slider) {
        slider->AddValueChangedListener([this, onValueChanged](float fraction) {
            // A slider at 0.5 is reported and shown as 50.
            float value = fraction * 100.0f;
            if (onValueChanged) onValueChanged(value);
            UpdateSliderValue(value);
        });
        slider->SetValue(currentValue / 100.0f);
    }
    if (onValueChanged) onValueChanged(currentValue);
    UpdateSliderValue(currentValue);
}

void SettingsSlider::UpdateSlider(const Callback& onValueChanged, float value) {
    if (onValueChanged) onValueChanged(value);
    UpdateSliderValue(value);
}

void SettingsSlider::UpdateSliderValue(float value) {
    if (percentTextField) percentTextField->SetText(PercentText(value));
    // Only zero or less counts as mute; 0.5 percent still shows the active icon.
    const bool silent = value <= 0;
    if (deActiveImage) deActiveImage->Owner().SetActive(silent);
    if (activeImage) activeImage->Owner().SetActive(!silent);
}

}  // namespace KivCore
