/*
 * Runs the splash as one timed sequence that starts a separate fade routine per image and then
 * loads the next scene. The sequence waits by its own clock and does not wait for the fades to
 * report back.
 */
#include "publisher/sdk/ExampleSplashScreen.h"

#include <algorithm>

#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/UiImage.h"

namespace Corvane_SDK {

void ExampleSplashScreen::OnCreate() {
    GetWorld().Get<engine::RoutineSystem>().Start(this, Sequence());
}

void ExampleSplashScreen::FadeAll(float from, float to) {
    for (auto& image : splashImages) {
        if (!image) continue;
        image->SetColor(engine::Color(1, 1, 1, 0));
        GetWorld().Get<engine::RoutineSystem>().Start(this, Fade(image, from, to, fadeDuration));
    }
}

engine::Routine ExampleSplashScreen::Sequence() {
    FadeAll(0, 1);
    // The wait runs alongside the fade: with the defaults the images take 0.75 of this 1 second to
    // appear and stay full for the remaining 0.25.
    co_await engine::Wait::Seconds(displayDuration);
    FadeAll(1, 0);
    co_await engine::Wait::Seconds(displayDuration * 0.5);
    GetWorld().LoadScene(nextSceneName);
}

engine::Routine ExampleSplashScreen::Fade(engine::Ref<engine::UiImage> image, float startAlpha,
                                          float endAlpha, float duration) {
    float elapsed = 0;
    // Ends quietly once the image is gone.
    while (image) {
        elapsed += GetWorld().GetTime().Delta();
        // Tested before the division below, so a duration of 0 jumps straight to the end alpha.
        // Halfway, at 0.375 of 0.75 seconds, a fade from 0 to 1 sets 0.5.
        if (!(elapsed < duration)) {
            image->SetAlpha(endAlpha);
            co_return;
        }
        image->SetAlpha(startAlpha + (endAlpha - startAlpha) * std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await engine::Wait::NextFrame();
    }
}

}  // namespace Corvane_SDK
