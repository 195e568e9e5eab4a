#pragma once

#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/UiLabel.h"

namespace KivExtras {

// Animates a number label counting from one integer to another inside a
// sequence, with a colour flash that tells a gain (green) from a loss (red).
// The caller plays the sequence.
class CountingTextHelper {
public:
    CountingTextHelper() = delete;

    static engine::Sequence& CountText(engine::Sequence& seq, engine::UiLabel& textField, int currentValue,
                                       int targetValue, const std::string& prefix, const std::string& suffix,
                                       float duration, bool respondNegative, engine::Ease ease);

private:
    // Every count composes its text here; each update fills and reads it in one go.
    static std::string _str;
};

}  // namespace KivExtras
