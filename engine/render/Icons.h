#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vec.h"
#include "engine/render/Rect.h"

namespace engine {

class Painter;

// Named pictures drawn from shapes, used for inline sprites in texts and for
// images that name a sprite. Built in: "circle" and "square"; the program
// registers its own.
class Icons {
public:
    using DrawFn = std::function<void(Painter&, Rect, Color tint)>;
    static void Register(std::string name, DrawFn draw);
    static bool Has(std::string_view name);
    // False (and nothing drawn) for an unknown name.
    static bool Draw(std::string_view name, Painter& painter, Rect rect, Color tint);
};

}  // namespace engine
