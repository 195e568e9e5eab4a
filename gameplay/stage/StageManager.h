#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/managers/KManagerBase.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/stage/StageHook.h"

namespace Project {

class StageBase;

// Creates the stage in play and runs the change to the next: the new stage is
// built beside the old, both swing about rotateRoot, the old board sinks away
// before the swing and the new one rises after it.
class StageManager : public KivCore::KManagerBase {
public:
    static constexpr double kFirstSpawnDelay = 1.0;  // unscaled seconds after the start
    static constexpr float kSwingDuration = 1.0f;

    std::vector<std::string> stageList;      // stage templates, stage 0 first
    std::vector<std::string> stageLoopList;  // after stageList, in a cycle
    double loopExpGrowth = 1.0;              // see LoopRequiredExp
    // The requirement a template authors, read without building the stage;
    // empty in scenes that do not offer it.
    std::function<int64_t(const std::string&)> authoredRequiredExp;
    engine::Ref<engine::SceneObject> stageSpawnRoot;
    engine::Ref<engine::SceneObject> rotateRoot;
    engine::Ref<engine::SceneObject> sideRoot;
    engine::Ref<engine::SceneObject> midRoot;
    engine::Ref<engine::SceneObject> upEnvRoot;
    // Components implementing IStageBuildable (the shooter spawner and panel).
    engine::Ref<engine::Component> spawner;
    engine::Ref<engine::Component> panel;

    engine::Ref<StageBase> SpawnedStage;
    StageHook StageChangeEndFunc;
    StageHook StageChangeStartFunc;

    static inline engine::Ref<StageManager> Instance;

    void KAwake() override;
    void KStart() override;

    // Starts the change without waiting for it; its first steps (up to the
    // change-started message) have run when this returns. Ignored, with a
    // warning, while another change runs.
    void SpawnStage(int stageIndex);
    engine::Routine SpawnStageAsync(int stageIndex);
    // Null for an index with no template (negative, or no loop stages).
    const std::string* GetStageTemplate(int stageIndex) const;
    // What the stage at that index needs, its place in the loop counted;
    // 0 when it has no template or the requirement cannot be read.
    int64_t RequiredExpOf(int stageIndex) const;

    // From the start of a change until its finished message.
    bool IsChanging() const { return _isChanging; }

private:
    // Clears the change flag however the routine ends, cancellation included.
    struct ChangeGuard {
        engine::Ref<StageManager> manager;
        ~ChangeGuard();
    };
    engine::Routine Swing(StageBase& stage, StageBase& old);
    void SetChanging(bool changing);
    bool _isChanging = false;
};

}  // namespace Project
