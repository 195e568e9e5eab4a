#pragma once

namespace KivCore {

// A fader type is also the index of the cover animator's layer that shows it.
enum class FaderTypes { Default = 0 };

}  // namespace KivCore
