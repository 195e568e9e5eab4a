#pragma once

namespace KivExtras {

// Holder for popup messages; popups announce nothing on the bus yet.
struct PopupREvents {
    PopupREvents() = delete;
};

}  // namespace KivExtras
