#pragma once

namespace game {

inline constexpr const char* kGameScene = "Game Scene";

}  // namespace game
