/*
 * Turns the component's flags into one SceneStatic call, made on the first frame or whenever
 * ChangeScene is called.
 */
#include "core/scenes/SceneChanger.h"

#include "core/scenes/SceneStatic.h"
#include "engine/routines/RoutineSystem.h"

namespace KivCore {

SceneEnums SceneChanger::TargetScene() const {
    return useTransitionTarget ? SceneStatic::TransitionTarget : targetScene;
}

void SceneChanger::ChangeScene() {
    const std::string name = SceneStatic::GetSceneName(TargetScene());
    if (isAsync) {
        auto load = SceneStatic::ChangeSceneAsync(name);
        // Owned by this component because the routine keeps a pointer to its asyncProgressEvent; a
        // null load ends the routine at once.
        GetWorld().Get<engine::RoutineSystem>().Start(this, ReportLoadProgress(load, &asyncProgressEvent));
    } else {
        SceneStatic::ChangeScene(name);
    }
}

void SceneChanger::OnFirstFrame() {
    if (changeAtStart) ChangeScene();
}

}  // namespace KivCore
