/*
 * Creates popups from templates and remembers each under its name, so that Show can refuse a
 * duplicate and Close can find the object again.
 */
#include "publisher/sdk/CorvanePopupManager.h"

#include "engine/app/ProcessState.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace Corvane_SDK {

void CorvanePopupManager::Show(const std::string& popupName) {
    if (auto it = activePopups.find(popupName); it != activePopups.end()) {
        // A popup destroyed some other way (a scene change) no longer blocks its name.
        if (it->second && !it->second->IsDestroying()) {
            engine::Log::Warning("[CorvanePopupManager] Popup '" + popupName + "' is already active.");
            return;
        }
        // The entry is stale here, its object gone or being destroyed, so the name is freed before
        // a new copy is made.
        activePopups.erase(it);
    }
    engine::World* world = engine::World::Current();
    std::string path = std::string(PopupPathRoot) + popupName;
    // A missing world ends in the same error as a missing template.
    if (!world || !engine::Templates::Has(path)) {
        engine::Log::Error("[CorvanePopupManager] No popup template found at Resources/" + path);
        return;
    }
    // Only a popup that was really created is recorded, so a failed attempt does not block the
    // name.
    if (engine::SceneObject* popup = world->Instantiate(path)) activePopups[popupName] = popup;
}

void CorvanePopupManager::Close(const std::string& popupName) {
    auto it = activePopups.find(popupName);
    if (it == activePopups.end()) return;
    if (it->second) it->second->GetWorld().Destroy(it->second.Get());
    // Erased even when the object is already gone, so the name can be shown again at once.
    activePopups.erase(it);
}

void CorvanePopupManager::CloseAll() {
    for (auto& [name, popup] : activePopups)
        if (popup) popup->GetWorld().Destroy(popup.Get());
    activePopups.clear();
}

}  // namespace Corvane_SDK

ENGINE_PROCESS_STATE(4, "CorvanePopupManager", [] { Corvane_SDK::CorvanePopupManager::activePopups.clear(); })
