#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

// An on/off switch; its checkmark object is shown while on.
class UiToggle : public UiSelectable {
public:
    using Listener = std::function<void(bool)>;

    Ref<SceneObject> checkmark;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    int AddValueChangedListener(Listener listener);
    // What a tap does; false while not interactable.
    bool Click();

    void OnCreate() override;
    void OnClick() override { Click(); }

private:
    void UpdateVisuals();
    bool isOn_ = false;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
