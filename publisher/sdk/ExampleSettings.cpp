/*
 * Wires the two buttons of the settings popup on its first frame; a button left unset is skipped.
 */
#include "publisher/sdk/ExampleSettings.h"

#include "core/camera/OpenURL.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "publisher/sdk/CorvaneSettings.h"
#include "publisher/sdk/MediationHelper.h"

namespace Corvane_SDK {

void ExampleSettings::OnFirstFrame() {
    engine::Ref<ExampleSettings> self = this;
    if (PrivacyButton)
        PrivacyButton->AddClickListener([self] {
            if (self) self->OpenPrivacyPolicy();
        });
    if (CloseButton)
        CloseButton->AddClickListener([self] {
            if (self) self->ClosePopup();
        });
}

void ExampleSettings::OpenPrivacyPolicy() {
    KivCore::OpenURL::OpenLink(MediationHelper::Settings().PrivacyPolicyUrl, "ExampleSettings");
}

// Hides the popup and keeps its object and listeners, so SetActive(true) can bring it back, as
// CorvaneSDKExampleUI::OpenSettingsPopup does with its own popup.
void ExampleSettings::ClosePopup() {
    Owner().SetActive(false);
}

}  // namespace Corvane_SDK
