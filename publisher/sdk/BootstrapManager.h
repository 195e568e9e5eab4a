#pragma once

#include <memory>
#include <string>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class AsyncLoad;
class UiLabel;
class UiSlider;
}  // namespace engine

namespace Corvane_SDK {

// The loading screen: loads the game scene in the background with its
// activation held back, and lets it in once consent and the analytics
// start-up are done and the remote values are in (or three seconds have
// passed). A service that does not answer in time is given up on, so the
// game always comes in.
class BootstrapManager : public engine::Component {
public:
    // The longest the screen waits for the consent step and for the analytics
    // start-up, each, before it goes on with the default values.
    static constexpr double kServiceWaitSeconds = 10;

    engine::Ref<engine::UiSlider> loadingSlider;
    engine::Ref<engine::UiLabel> texts;
    engine::Ref<engine::UiLabel> loadingText;
    std::string nextScene;

    engine::Routine FillSliderTo(float targetValue, float duration);

    // What the routine has come to, for tests and the debugger.
    float Waited() const { return waited; }
    bool RemoteReady() const { return remoteReady; }
    bool ServiceTimedOut() const { return serviceTimedOut_; }
    const std::shared_ptr<engine::AsyncLoad>& LoadOperation() const { return load_; }

    void OnFirstFrame() override;

private:
    engine::Routine BootRoutine();
    // Polls `done` on real time; gives up after kServiceWaitSeconds, with a
    // status line, and sets serviceTimedOut_.
    engine::Routine WaitForService(const bool& done, const char* step);
    void Append(const std::string& line);
    void SetSlider(float value);
    float SliderValue() const;

    std::shared_ptr<engine::AsyncLoad> load_;
    float timeout = 3;
    float waited = 0;
    bool remoteReady = false;
    bool serviceTimedOut_ = false;
};

}  // namespace Corvane_SDK
