/*
 * Connects the button's click to a link lookup made at click time, so the settings are read when
 * pressed, not at creation.
 */
#include "publisher/monetization/PrivacyButton.h"

#include <string>

#include "core/camera/OpenURL.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "publisher/sdk/CorvaneSettings.h"

namespace KivExtras::MonetizationSystems {

void PrivacyButton::OnCreate() {
    engine::UiButton* b = button.Get();
    if (!b) return;
    // The listener checks this Ref first, so a click after the component is gone does nothing.
    engine::Ref<PrivacyButton> self(this);
    b->AddClickListener([self] {
        if (self) self->OpenPrivacyPolicy();
    });
}

// Returns OpenLink's own answer when settings exist; without them no link is tried.
bool PrivacyButton::OpenPrivacyPolicy() {
    const Corvane_SDK::CorvaneSettings* settings = Corvane_SDK::CorvaneSettings::Instance();
    if (!settings) {
        engine::Log::Warning("PrivacyButton: no publisher settings, no privacy-policy link to open");
        return false;
    }
    return KivCore::OpenURL::OpenLink(settings->PrivacyPolicyUrl, "PrivacyButton");
}

}  // namespace KivExtras::MonetizationSystems
