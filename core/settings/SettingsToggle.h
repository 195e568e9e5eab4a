#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSelectable.h"

namespace KivCore {

// An on/off switch of the settings panel: one image for on, one for off, and
// the steps to run when it flips.
class SettingsToggle : public engine::UiSelectable {
public:
    engine::Ref<engine::UiImage> activeImage;
    engine::Ref<engine::UiImage> deActiveImage;
    bool IsActive = false;
    // Called in order with the new state on every Activate and DeActivate.
    std::vector<std::function<void(bool)>> ChangeAction;

    void AddChangeAction(std::function<void(bool)> step) { ChangeAction.push_back(std::move(step)); }
    void Activate();
    void DeActivate();
    // A tap flips it.
    void OnClick() override;

private:
    void Show(bool active);
};

}  // namespace KivCore
