/*
 * Applies state, text and pose to the parts of one popup button. Two switches work side by side,
 * interactability and full enabling, and both drive the same disabled look, so the later call
 * decides what is seen.
 */
#include "publisher/monetization/PopupButton.h"

#include "core/util/StringHelper.h"

namespace KivExtras::MonetizationSystems {

void PopupButton::OnCreate() {
    if (engine::Component* a = animator.Get()) {
        // Kept so that DisableAnimator can put the object back however far an animation has moved
        // it.
        engine::Transform& pose = a->GetTransform();
        animatorPosition_ = pose.LocalPosition();
        animatorRotation_ = pose.LocalRotation();
        animatorScale_ = pose.LocalScale();
    }
}

void PopupButton::SetInteractable(bool status, bool isPermanent) {
    if (_permanentSet) return;
    // The fixing call still applies its own status below; only later calls are turned away. After
    // (false, true), a call with (true, false) changes nothing.
    if (isPermanent) _permanentSet = true;
    if (auto* root = disableRoot.Get()) root->SetActive(!status);
    if (auto* button = myButton.Get()) button->SetInteractable(status);
}

void PopupButton::SetEnable(bool status) {
    if (auto* root = disableRoot.Get()) root->SetActive(!status);
    if (auto* caster = grCaster.Get()) caster->blocksRaycasts = status;
    if (auto* button = myButton.Get()) button->SetEnabled(status);
}

void PopupButton::SetLayout(bool status) {
    if (auto* layout = layoutElement.Get()) layout->ignoreLayout = status;
}

void PopupButton::SetButtonText(const std::string& text) {
    if (auto* label = buttonText.Get()) label->SetText(text);
}

void PopupButton::SetButtonImage(const std::string& sprite) {
    if (auto* image = buttonImage.Get()) image->SetSprite(sprite);
}

void PopupButton::AppendClaimButtonText(const std::string& replaceText, const std::string& identifier) {
    auto* label = buttonText.Get();
    // An empty identifier would match everywhere; there is nothing to replace.
    if (!label || KivCore::StringHelper::IsNull(replaceText) || identifier.empty()) return;
    std::string text = label->Text();
    // The search resumes behind the inserted text, so a replacement that contains the identifier
    // cannot loop: "X" to "XX" turns "aX" into "aXX" and goes on from 3.
    for (size_t at = text.find(identifier); at != std::string::npos;
         at = text.find(identifier, at + replaceText.size()))
        text.replace(at, identifier.size(), replaceText);
    label->SetText(std::move(text));
}

void PopupButton::DisableAnimator() {
    engine::Component* a = animator.Get();
    if (!a) return;
    engine::Transform& pose = a->GetTransform();
    pose.SetLocalPosition(animatorPosition_);
    pose.SetLocalRotation(animatorRotation_);
    pose.SetLocalScale(animatorScale_);
    a->SetEnabled(false);
}

}  // namespace KivExtras::MonetizationSystems
