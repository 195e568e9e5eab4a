/*
 * Declares a component that takes its scene from its own field or from the shared transition
 * target, and loads it directly or in the background.
 */
#pragma once

#include "core/scenes/SceneEnums.h"
#include "core/scenes/SceneLoadProgress.h"
#include "engine/scene/Component.h"

namespace KivCore {

// The older changer: as KSceneChanger, without the fader.
class SceneChanger : public engine::Component {
public:
    bool useTransitionTarget = false;
    SceneEnums targetScene = SceneEnums::LoadingScene;
    bool changeAtStart = false;
    bool isAsync = false;
    ProgressEvent asyncProgressEvent;

    SceneEnums TargetScene() const;

    void ChangeScene();
    void OnFirstFrame() override;
};

}  // namespace KivCore
