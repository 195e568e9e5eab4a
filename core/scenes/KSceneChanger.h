#pragma once

#include "core/scenes/SceneEnums.h"
#include "core/scenes/SceneLoadProgress.h"
#include "engine/scene/Component.h"

namespace KivCore {

// Starts a scene change from a scene, on its first frame or from a control.
class KSceneChanger : public engine::Component {
public:
    bool useTransitionTarget = false;
    SceneEnums targetScene = SceneEnums::LoadingScene;
    bool changeAtStart = false;
    bool isAsync = false;
    bool useFader = false;
    ProgressEvent asyncProgressEvent;

    SceneEnums TargetScene() const;

    void ChangeScene();
    void OnFirstFrame() override;
};

}  // namespace KivCore
