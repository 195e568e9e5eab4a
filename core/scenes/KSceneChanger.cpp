/*
 * Starts a scene change through SceneStatic, choosing one of four calls from isAsync and useFader,
 * either on request or on the first frame.
 */
#include "core/scenes/KSceneChanger.h"

#include "core/scenes/SceneStatic.h"
#include "engine/routines/RoutineSystem.h"

namespace KivCore {

SceneEnums KSceneChanger::TargetScene() const {
    // TransitionTarget is read at the moment of the change, so it must be set before ChangeScene
    // runs.
    return useTransitionTarget ? SceneStatic::TransitionTarget : targetScene;
}

void KSceneChanger::ChangeScene() {
    const SceneEnums target = TargetScene();
    if (isAsync && !useFader) {
        auto load = SceneStatic::ChangeSceneAsync(target);
        // Only this branch reports progress. The routine is given a pointer to this component's
        // own event, so it must not run on after the component is destroyed.
        GetWorld().Get<engine::RoutineSystem>().Start(this, ReportLoadProgress(load, &asyncProgressEvent));
    } else if (isAsync) {
        // Default parameters mean zero durations and no actions.
        SceneStatic::ChangeSceneAsyncWithFader(target, KFader::FaderParams());
    } else if (!useFader) {
        SceneStatic::ChangeScene(target);
    } else {
        SceneStatic::ChangeSceneWithFader(target, KFader::FaderParams());
    }
}

void KSceneChanger::OnFirstFrame() {
    if (changeAtStart) ChangeScene();
}

}  // namespace KivCore
