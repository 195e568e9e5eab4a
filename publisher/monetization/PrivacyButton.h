#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiButton.h"

namespace KivExtras::MonetizationSystems {

// Opens the publisher's privacy-policy page in the system's browser.
class PrivacyButton : public engine::Component {
public:
    engine::Ref<engine::UiButton> button;

    void OnCreate() override;
    // False when there is no settings asset or its link is refused.
    bool OpenPrivacyPolicy();
};

}  // namespace KivExtras::MonetizationSystems
