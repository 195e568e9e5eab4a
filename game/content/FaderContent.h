#pragma once

namespace game {

// The template that the core managers' catalog names for the screen fader.
inline constexpr const char* kFaderTemplate = "FaderManager";

// Registers the fader: its manager with a full-screen cover drawn above every
// other canvas, hidden until a fade shows it.
void RegisterFaderContent();

}  // namespace game
