#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UiButton;
}

namespace Corvane_SDK {

// Example settings popup: the privacy policy and a close button.
class ExampleSettings : public engine::Component {
public:
    engine::Ref<engine::UiButton> PrivacyButton;
    engine::Ref<engine::UiButton> CloseButton;

    void OnFirstFrame() override;
    void OpenPrivacyPolicy();
    void ClosePopup();
};

}  // namespace Corvane_SDK
