#pragma once

#include <string>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"

namespace KivExtras::MonetizationSystems {

// Marks an element that the popup's layout leaves out while ignoreLayout is set.
class PopupLayoutElement : public engine::Component {
public:
    bool ignoreLayout = false;
};

// One claim button of an offer popup: its label, image and enable state. Every
// reference may be absent; operations skip what is missing.
class PopupButton : public engine::Component {
public:
    engine::Ref<engine::UiLabel> buttonText;
    engine::Ref<engine::UiImage> buttonImage;
    engine::Ref<engine::UiButton> myButton;
    // Shown while the button is disabled.
    engine::Ref<engine::SceneObject> disableRoot;
    // What lets the pointer reach the button.
    engine::Ref<engine::UiGroup> grCaster;
    engine::Ref<PopupLayoutElement> layoutElement;
    // Whatever animates the button; its object's pose at creation is its default pose.
    engine::Ref<engine::Component> animator;

    engine::UiLabel* ButtonText() const { return buttonText.Get(); }
    engine::UiButton* MyButton() const { return myButton.Get(); }

    // Once fixed permanently, the interactable state never changes again.
    void SetInteractable(bool status, bool isPermanent);
    // Ignores the permanent fix.
    void SetEnable(bool status);
    void SetLayout(bool status);
    void SetButtonText(const std::string& text);
    void SetButtonImage(const std::string& sprite);
    // Replaces every occurrence of identifier in the label with replaceText.
    void AppendClaimButtonText(const std::string& replaceText, const std::string& identifier);
    void DisableAnimator();

    void OnCreate() override;

private:
    bool _permanentSet = false;
    engine::Vec3 animatorPosition_;
    engine::Quat animatorRotation_;
    engine::Vec3 animatorScale_{1, 1, 1};
};

}  // namespace KivExtras::MonetizationSystems
