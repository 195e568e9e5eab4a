#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/scenes/KFader.h"
#include "core/scenes/SceneEnums.h"
#include "engine/scene/World.h"

namespace KivCore {

// The game's scene changes, each announced on the bus: SceneChangeStartedREvent
// before the load, SceneChangeFinishedREvent after it. Loads go to the running
// world; without one nothing is loaded and nothing announced. An additive load
// opens the scene beside the open ones.
class SceneStatic {
public:
    SceneStatic() = delete;

    static constexpr const char* LoadingScene = "LoadingScene";
    static constexpr const char* LobbyScene = "Main Menu";
    static constexpr const char* TransitionScene = "TransitionScene";
    static constexpr const char* GameScene = "Game Scene";

    struct SceneChangeParams {
        LoadSceneMode loadSceneMode = LoadSceneMode::Single;
        std::function<void()> onSceneChangedAction;

        explicit SceneChangeParams(LoadSceneMode mode = LoadSceneMode::Single) : loadSceneMode(mode) {}
    };

    // The scene that the transition scene moves on to; kept for the whole process.
    static inline SceneEnums TransitionTarget = SceneEnums::LoadingScene;

    // Empty for a value outside the enum.
    static std::string GetSceneName(SceneEnums scene);

    // Asks for the load and announces both ends at once: the scene itself is
    // built at the end of the frame when asked for during one. False, with an
    // error logged and nothing announced, for a scene that does not exist.
    static bool ChangeScene(std::string_view sceneName,
                            const SceneChangeParams& params = SceneChangeParams());
    static bool ChangeScene(SceneEnums scene, const SceneChangeParams& params = SceneChangeParams());

    // The finished message follows the load's completion, after the params'
    // callback. Null, with an error logged and nothing announced, when the
    // scene does not exist.
    static std::shared_ptr<engine::AsyncLoad> ChangeSceneAsync(
        std::string_view sceneName, const SceneChangeParams& params = SceneChangeParams());
    static std::shared_ptr<engine::AsyncLoad> ChangeSceneAsync(
        SceneEnums scene, const SceneChangeParams& params = SceneChangeParams());

    // Loads the transition scene, whose changer then moves on to the target.
    static void ChangeSceneAsyncWithTransition(SceneEnums targetScene,
                                               const SceneChangeParams& params = SceneChangeParams());

    // Covers the screen, loads in the background, reveals once loaded. Fader
    // parameters without positive fade-in and fade-out times are replaced
    // whole by KFader::FaderParams::Default().
    static void ChangeSceneAsyncWithFader(std::string_view sceneName, const KFader::FaderParams& faderParams,
                                          const SceneChangeParams& sceneParams = SceneChangeParams());
    static void ChangeSceneAsyncWithFader(SceneEnums scene, const KFader::FaderParams& faderParams,
                                          const SceneChangeParams& sceneParams = SceneChangeParams());

    // A full fade that loads the scene when the screen is covered; the
    // parameters are used as given.
    static void ChangeSceneWithFader(std::string_view sceneName, const KFader::FaderParams& faderParams,
                                     const SceneChangeParams& sceneParams = SceneChangeParams());
    // By enum this loads asynchronously, as ChangeSceneAsyncWithFader does.
    static void ChangeSceneWithFader(SceneEnums scene, const KFader::FaderParams& faderParams,
                                     const SceneChangeParams& sceneParams = SceneChangeParams());

    static bool CheckActiveScene(std::string_view sceneName);
    static bool CheckActiveScene(SceneEnums scene);

    // Tests only: the transition target as at process start.
    static void ResetProcessStateForTests() { TransitionTarget = SceneEnums::LoadingScene; }

private:
    static KFader::FaderParams WithDefaults(const KFader::FaderParams& faderParams);
    static std::shared_ptr<engine::AsyncLoad> StartAsync(std::string_view sceneName,
                                                         const SceneChangeParams& params,
                                                         std::function<void()> afterFinished);
};

}  // namespace KivCore
