#pragma once

#include <string>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UiImage;
}

namespace Corvane_SDK {

// Example splash: the images fade in, stay, fade out, and the next scene loads.
class ExampleSplashScreen : public engine::Component {
public:
    std::vector<engine::Ref<engine::UiImage>> splashImages;
    float fadeDuration = 0.75f;
    float displayDuration = 1;
    std::string nextSceneName = "MainMenu";

    void OnCreate() override;
    engine::Routine Fade(engine::Ref<engine::UiImage> image, float startAlpha, float endAlpha,
                         float duration);

private:
    engine::Routine Sequence();
    void FadeAll(float from, float to);
};

}  // namespace Corvane_SDK
