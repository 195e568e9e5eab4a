#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"

namespace KivExtras::MonetizationSystems {

// One tab of a popup with several pages: its button, its selected look and
// the page it shows. A click announces the tab on the bus.
class PopupShopTab : public engine::Component {
public:
    engine::Ref<engine::UiButton> tabButton;
    engine::Ref<engine::SceneObject> activeRoot;
    engine::Ref<engine::SceneObject> pageRoot;

    engine::UiButton* TabButton() const { return tabButton.Get(); }

    void OnCreate() override;
    void Open() { SetShown(true); }
    void Close() { SetShown(false); }

private:
    void SetShown(bool shown);
};

}  // namespace KivExtras::MonetizationSystems
