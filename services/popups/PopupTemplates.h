#pragma once

namespace KivExtras {

// The generic popup frame registered by the game's content: a screen canvas
// whose root carries a PopupDisplay, with a dimmed backdrop, a panel, a title
// label and a close button. Openers put their own content under kContent and
// their own components beside the PopupDisplay.
struct PopupTemplates {
    static constexpr const char* kPopupFrame = "Popup Frame";
    // Child names, found with SceneObject::FindChild from the root down.
    static constexpr const char* kBackdrop = "Backdrop";  // under the root
    static constexpr const char* kPanel = "Panel";        // under the root, above the backdrop
    static constexpr const char* kTitle = "Title";        // under the panel, a UiLabel
    static constexpr const char* kContent = "Content";    // under the panel, an empty rectangle
    static constexpr const char* kCloseButton = "Close";  // under the panel
    static constexpr int kSortOrder = 500;                // above the game's HUD
};

}  // namespace KivExtras
