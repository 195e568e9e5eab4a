#include "services/popups/PopupDisplay.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace KivExtras {

PopupDisplay* PopupDataDisplay::OpenPopup(engine::SceneObject* parent) const {
    if (popupTemplate.empty()) return nullptr;
    engine::World* world = engine::World::Current();
    if (!world) {
        engine::Log::Error("popup '" + popupID + "' cannot open: no world is running");
        return nullptr;
    }
    engine::SceneObject* clone = world->Instantiate(popupTemplate, parent);
    if (!clone) return nullptr;  // the world has logged the unknown template
    auto* view = clone->GetComponent<PopupDisplay>();
    if (!view) {
        engine::Log::Error("popup '" + popupID + "': template '" + popupTemplate +
                           "' has no PopupDisplay on its root");
        world->Destroy(clone);
        return nullptr;
    }
    view->Data = this;
    view->OpenPopup();
    if (hideCloseButton)
        view->HideCloseButton();
    else
        view->ShowCloseButton();
    return view;
}

}  // namespace KivExtras
