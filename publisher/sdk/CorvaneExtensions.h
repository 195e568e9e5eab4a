#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vec.h"

namespace Corvane_SDK {

class CorvaneExtensions {
public:
    // "<color=#RRGGBB>log</color>", each channel × 255 cut to a byte; alpha is not used.
    static std::string RichTextColor(std::string_view log, engine::Color color);
    // A warning behind the layer's coloured "Corvane SDK :" prefix.
    static void CorvaneLog(std::string_view message);
};

}  // namespace Corvane_SDK
