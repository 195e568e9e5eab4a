#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "core/util/KAsset.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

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

protected:
    // The first steps of every OpenPopup: the template's clone under parent
    // (creation hooks run) with its view's Data set to this asset. Null, with
    // a logged error, when there is no template, no world, or no view of the
    // type `viewName` on the clone's root (the clone is then destroyed).
    TView* InstantiateView(engine::SceneObject* parent, std::string_view viewName) const {
        if (popupTemplate.empty()) return nullptr;
        engine::World* world = engine::World::Current();
        if (!world) {
            engine::Log::Error("popup '" + popupID + "' cannot open: no world is running");
            return nullptr;
        }
        engine::SceneObject* clone = world->Instantiate(popupTemplate, parent);
        if (!clone) return nullptr;  // the world has logged the unknown template
        auto* view = clone->GetComponent<TView>();
        if (!view) {
            engine::Log::Error("popup '" + popupID + "': template '" + popupTemplate + "' has no " +
                               std::string(viewName) + " on its root");
            world->Destroy(clone);
            return nullptr;
        }
        using DataType = std::remove_pointer_t<decltype(view->Data)>;
        view->Data = static_cast<DataType*>(this);
        return view;
    }
};

}  // namespace KivExtras
