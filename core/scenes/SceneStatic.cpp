/*
 * Checks, announces and runs scene changes. Direct and background loads both pass through
 * WorldFor, which stops a change without a world or with an unknown scene before any message goes
 * out. A background load is watched by a routine that runs the caller's callback, publishes the
 * finished message and then runs an optional last step. The fader variants hang the load on the
 * fade-in callback, so it starts only when the screen is covered, and the asynchronous one uses
 * that last step to fade out again. TransitionTarget is the one piece of state kept here between
 * calls.
 */
#include "core/scenes/SceneStatic.h"

#include <utility>

#include "core/events/RBuss.h"
#include "core/scenes/SceneREvents.h"
#include "engine/app/ProcessState.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineSystem.h"

namespace KivCore {

namespace {

engine::World* RunningWorld(std::string_view sceneName) {
    engine::World* world = engine::World::Current();
    if (!world)
        engine::Log::Error("scene change to '" + std::string(sceneName) + "' without a running world");
    return world;
}

// Any mode other than Additive replaces the open scenes.
engine::SceneLoadMode EngineMode(LoadSceneMode mode) {
    return mode == LoadSceneMode::Additive ? engine::SceneLoadMode::Additive : engine::SceneLoadMode::Replace;
}

// A change the engine would refuse is reported here, before anything is
// announced: no listener may hear of a change that never happens.
engine::World* WorldFor(std::string_view sceneName) {
    engine::World* world = RunningWorld(sceneName);
    if (world && !engine::Scenes::Has(sceneName)) {
        engine::Log::Error("scene change to '" + std::string(sceneName) + "' failed: no such scene");
        return nullptr;
    }
    return world;
}

// The strings and callbacks are taken by value because the routine runs on after its caller has
// returned; a view or reference could dangle at the first wait.
engine::Routine FinishWhenLoaded(std::shared_ptr<engine::AsyncLoad> load, std::string sceneName,
                                 std::function<void()> onSceneChanged, std::function<void()> afterFinished) {
    co_await load;
    // The order is fixed: the caller's callback, then the bus message, then the last step, so a
    // fade-out starts only after both have run.
    if (onSceneChanged) onSceneChanged();
    RBuss::Publish(SceneREvents::SceneChangeFinishedREvent(sceneName));
    if (afterFinished) afterFinished();
}

}  // namespace

std::string SceneStatic::GetSceneName(SceneEnums scene) {
    switch (scene) {
        case SceneEnums::LoadingScene:
            return LoadingScene;
        case SceneEnums::LobbyScene:
            return LobbyScene;
        case SceneEnums::TransitionScene:
            return TransitionScene;
        case SceneEnums::GameScene:
            return GameScene;
    }
    return {};
}

bool SceneStatic::ChangeScene(std::string_view sceneName, const SceneChangeParams& params) {
    engine::World* world = WorldFor(sceneName);
    if (!world) return false;
    // Published before the load is asked for, so listeners hear it while the change is still
    // ahead.
    RBuss::Publish(SceneREvents::SceneChangeStartedREvent(std::string(sceneName)));
    world->LoadScene(sceneName, EngineMode(params.loadSceneMode));
    RBuss::Publish(SceneREvents::SceneChangeFinishedREvent(std::string(sceneName)));
    return true;
}

bool SceneStatic::ChangeScene(SceneEnums scene, const SceneChangeParams& params) {
    return ChangeScene(GetSceneName(scene), params);
}

// Shared by the plain and the fader variants, which differ only in afterFinished. A null result
// means that nothing was announced and that afterFinished will never run, so the caller has to do
// that work itself.
std::shared_ptr<engine::AsyncLoad> SceneStatic::StartAsync(std::string_view sceneName,
                                                           const SceneChangeParams& params,
                                                           std::function<void()> afterFinished) {
    engine::World* world = WorldFor(sceneName);
    if (!world) return nullptr;
    std::shared_ptr<engine::AsyncLoad> load =
        world->LoadSceneAsync(sceneName, EngineMode(params.loadSceneMode));
    if (!load) return nullptr;
    // Sent only once a load exists, and before the watch starts, so the started message comes
    // ahead of the finished one however soon the load completes.
    RBuss::Publish(SceneREvents::SceneChangeStartedREvent(std::string(sceneName)));
    // Owned by no object: the watch must outlive the scene it replaces.
    world->Get<engine::RoutineSystem>().Start(FinishWhenLoaded(
        load, std::string(sceneName), params.onSceneChangedAction, std::move(afterFinished)));
    // The caller shares the load with the watch and can poll its progress or drop it.
    return load;
}

std::shared_ptr<engine::AsyncLoad> SceneStatic::ChangeSceneAsync(std::string_view sceneName,
                                                                 const SceneChangeParams& params) {
    return StartAsync(sceneName, params, nullptr);
}

std::shared_ptr<engine::AsyncLoad> SceneStatic::ChangeSceneAsync(SceneEnums scene,
                                                                 const SceneChangeParams& params) {
    return ChangeSceneAsync(GetSceneName(scene), params);
}

void SceneStatic::ChangeSceneAsyncWithTransition(SceneEnums targetScene, const SceneChangeParams& params) {
    // Stored before the load because a changer in the transition scene with useTransitionTarget
    // set reads it when it runs. For GameScene, "TransitionScene" is loaded first and that
    // changer's TargetScene() then gives GameScene.
    TransitionTarget = targetScene;
    ChangeSceneAsync(TransitionScene, params);
}

KFader::FaderParams SceneStatic::WithDefaults(const KFader::FaderParams& faderParams) {
    // One bad duration rejects the whole set: a fade-in of 0.5 with a fade-out of 0 gives
    // Default(), and the 0.5 is dropped too.
    if (faderParams.fadeInDuration <= 0 || faderParams.fadeOutDuration <= 0)
        return KFader::FaderParams::Default();
    return faderParams;
}

void SceneStatic::ChangeSceneAsyncWithFader(std::string_view sceneName,
                                            const KFader::FaderParams& faderParams,
                                            const SceneChangeParams& sceneParams) {
    KFader::FaderParams params = WithDefaults(faderParams);
    // The caller's own callback is set aside, because the field is about to be replaced by a step
    // that calls it first and then loads.
    std::function<void()> covered = params.fadeInFinishedAction;
    // The callbacks keep copies of the parameters: the caller's are gone by then.
    params.fadeInFinishedAction = [covered, name = std::string(sceneName), sceneParams, params] {
        if (covered) covered();
        auto reveal = [params] { KFader::FadeOut(params.fadeOutType, params); };
        // A scene that cannot load must not leave the screen covered for good.
        if (!StartAsync(name, sceneParams, reveal)) reveal();
    };
    // Only the covering half starts here; the fade-out comes from reveal, which keeps the screen
    // covered for as long as the load takes.
    KFader::FadeIn(params.fadeInType, params);
}

void SceneStatic::ChangeSceneAsyncWithFader(SceneEnums scene, const KFader::FaderParams& faderParams,
                                            const SceneChangeParams& sceneParams) {
    ChangeSceneAsyncWithFader(GetSceneName(scene), faderParams, sceneParams);
}

void SceneStatic::ChangeSceneWithFader(std::string_view sceneName, const KFader::FaderParams& faderParams,
                                       const SceneChangeParams& sceneParams) {
    KFader::FaderParams params = faderParams;
    std::function<void()> covered = params.fadeInFinishedAction;
    params.fadeInFinishedAction = [covered, name = std::string(sceneName), sceneParams] {
        if (covered) covered();
        ChangeScene(name, sceneParams);
    };
    // Fade plays both halves by itself, so unlike the asynchronous variant no reveal step is
    // passed on and the fade-out does not wait for a watch.
    KFader::Fade(FaderTypes::Default, params);
}

void SceneStatic::ChangeSceneWithFader(SceneEnums scene, const KFader::FaderParams& faderParams,
                                       const SceneChangeParams& sceneParams) {
    ChangeSceneAsyncWithFader(GetSceneName(scene), WithDefaults(faderParams), sceneParams);
}

bool SceneStatic::CheckActiveScene(std::string_view sceneName) {
    engine::World* world = engine::World::Current();
    // Without a running world no scene counts as active, so the answer is false.
    return world && world->ActiveScene().Name() == sceneName;
}

bool SceneStatic::CheckActiveScene(SceneEnums scene) {
    return CheckActiveScene(GetSceneName(scene));
}

}  // namespace KivCore

// TransitionTarget outlives any world, so a target chosen in one test would otherwise still be set
// in the next.
ENGINE_PROCESS_STATE(1, "SceneStatic", [] { KivCore::SceneStatic::ResetProcessStateForTests(); })
