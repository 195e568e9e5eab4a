#pragma once

namespace KivCore {

enum class AudioSourceTypes { Sfx = 0, Music = 1 };

}  // namespace KivCore
