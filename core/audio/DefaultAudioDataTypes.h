#pragma once

namespace KivCore {

// The sounds every screen may ask for by kind rather than by asset.
enum class DefaultAudioDataTypes {
    Click = 0,
    OpenPanel = 1,
    ClosePanel = 2,
    Select = 3,
    Deselect = 4,
    Upgrade = 5,
    Purchase = 6,
    Claim = 7,
    Hover = 8,
    Drag = 9,
    Drop = 10,
};

}  // namespace KivCore
