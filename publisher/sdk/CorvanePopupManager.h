#pragma once

#include <map>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Corvane_SDK {

// Opens popups by name from the templates under "Corvane/Popups/", one live
// copy per name.
class CorvanePopupManager {
public:
    static constexpr const char* PopupPathRoot = "Corvane/Popups/";
    static inline std::map<std::string, engine::Ref<engine::SceneObject>> activePopups;

    static void Show(const std::string& popupName);
    static void Close(const std::string& popupName);
    static void CloseAll();
};

}  // namespace Corvane_SDK
