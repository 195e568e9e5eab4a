#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiButton.h"

namespace KivExtras::MonetizationSystems {

// Opens the publisher's privacy-policy page in the system's browser.
class PrivacyButton : public engine::Component {
public:
    engine::Ref<engine::UiButton> button;

    // Only plain web addresses are handed to the system's opener: an
    // "http://" or "https://" link with a host and no white space or control
    // characters. Anything else (a file path, another scheme, an option-like
    // text) could make the opener run something other than a browser.
    static bool IsOpenableLink(std::string_view url);

    void OnCreate() override;
    // False when there is no settings asset or its link is refused.
    bool OpenPrivacyPolicy();
};

}  // namespace KivExtras::MonetizationSystems
