#pragma once

#include <string>

#include "core/util/KAsset.h"
#include "engine/scene/SceneObject.h"

namespace KivExtras {

// The data half of a popup: names the view template (a registered template
// whose root carries a TView) and opens it.
template <class TView>
class PopupDataBase : public KivCore::KAsset<PopupDataBase<TView>> {
public:
    std::string popupID;
    std::string popupTemplate;  // template name; empty opens nothing

    const std::string& PopupID() const { return popupID; }
    const std::string& PopupTemplate() const { return popupTemplate; }

    // Instantiates and opens a view under parent (the scene root when null);
    // null when nothing could be opened.
    virtual TView* OpenPopup(engine::SceneObject* parent) const = 0;

    void DirectOpen() const { (void)OpenPopup(nullptr); }
    void DirectOpen(engine::SceneObject* spawnTransform) const { (void)OpenPopup(spawnTransform); }
};

}  // namespace KivExtras
