#pragma once

#include <algorithm>

#include "engine/render/Icons.h"
#include "engine/render/Painter.h"

namespace enginetest {

// The engine draws only what a program registers; these tests stand in for
// the game with a gold disc named "coin".
inline void RegisterSampleCoin() {
    engine::Icons::Register("coin", [](engine::Painter& p, engine::Rect r, engine::Color tint) {
        p.FillCircle(r.Center(), std::min(r.width, r.height) * 0.5f, engine::Color::FromHex(0xf7c843) * tint);
    });
}

}  // namespace enginetest
