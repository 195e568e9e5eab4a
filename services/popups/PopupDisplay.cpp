/*
 * Opens the popup before setting its close button, so hideCloseButton has the last word over
 * whatever the opened handlers did to it.
 */
#include "services/popups/PopupDisplay.h"

namespace KivExtras {

PopupDisplay* PopupDataDisplay::OpenPopup(engine::SceneObject* parent) const {
    PopupDisplay* view = InstantiateView(parent, "PopupDisplay");
    if (!view) return nullptr;
    view->OpenPopup();
    if (hideCloseButton)
        view->HideCloseButton();
    else
        view->ShowCloseButton();
    return view;
}

}  // namespace KivExtras
