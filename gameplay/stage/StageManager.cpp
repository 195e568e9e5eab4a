/*
 * Runs the change from one stage to the next as a single routine. SpawnStage starts
 * SpawnStageAsync, which instantiates and builds the new stage, announces it, and awaits Swing if
 * an old stage exists. The change-started message comes back to this class through the
 * subscription made in KAwake, which builds the spawner and the panel. Swing turns both boards
 * about the pivot, with SwingDepth keeping their draw order apart, then destroys the old stage and
 * raises the new board. One flag, mirrored in StageStatic, keeps a second change from starting
 * meanwhile.
 */
#include "gameplay/stage/StageManager.h"

#include "core/events/RBuss.h"
#include "core/ports/PublisherPort.h"
#include "core/save/KSaver.h"
#include "core/util/TransformExtension.h"
#include "engine/app/ProcessState.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/shooters/ShooterSave.h"
#include "gameplay/stage/StageBase.h"
#include "gameplay/stage/StageCatalog.h"
#include "gameplay/stage/StageREvents.h"
#include "gameplay/stage/StageServices.h"
#include "gameplay/stage/StageStatic.h"

namespace Project {
namespace {

// An empty reference, or a component that is not an IStageBuildable, is passed over silently.
void BuildPart(const engine::Ref<engine::Component>& part) {
    if (auto* buildable = dynamic_cast<IStageBuildable*>(part.Get())) buildable->Build();
}

// Draw order sorts by layer and order before depth, so the pegs of the board
// behind would be drawn over the backdrop of the one in front and the two
// would read as one. While they swing, whichever board is farther from the
// camera is drawn on a lower layer, as a whole.
class SwingDepth {
public:
    static constexpr int kBehindShift = 100;

    // The layers are recorded here, before any shift. Apply works from these values each time, so
    // calling it every frame does not push a board ever lower.
    SwingDepth(engine::SceneObject* a, engine::SceneObject* b) {
        Collect(a, 0);
        Collect(b, 1);
        boards_[0] = a;
        boards_[1] = b;
    }
    // Also puts the layers back when the routine is destroyed in the middle of a swing.
    ~SwingDepth() { Restore(); }
    void Restore() { Apply(-1); }

    void Update() {
        // With one board gone there is nothing to separate, so the other returns to its own
        // layers.
        if (!boards_[0] || !boards_[1]) return Apply(-1);
        // Larger z is farther from the camera.
        float z0 = boards_[0]->GetTransform().Position().z;
        float z1 = boards_[1]->GetTransform().Position().z;
        // The farther board drops by kBehindShift, so its layer 5 is drawn as -95. At equal depth
        // the second board goes behind.
        Apply(z0 > z1 ? 0 : 1);
    }

private:
    struct Entry {
        engine::Ref<engine::Renderer> renderer;
        int layer;
        int board;
    };
    void Collect(engine::SceneObject* board, int index) {
        if (!board) return;
        for (engine::Renderer* r : board->GetComponentsInChildren<engine::Renderer>(true))
            entries_.push_back({engine::Ref<engine::Renderer>(r), r->sortingLayer, index});
    }
    // The board given goes behind; -1 puts every layer back.
    void Apply(int behind) {
        for (Entry& e : entries_)
            if (auto* r = e.renderer.Get())
                r->sortingLayer = e.layer - (e.board == behind ? kBehindShift : 0);
    }

    engine::Ref<engine::SceneObject> boards_[2];
    std::vector<Entry> entries_;
};

}  // namespace

void StageManager::KAwake() {
    Instance = InitSingleton<StageManager>();
    KManagerBase::KAwake();
    // Handled here rather than after the swing, so both parts are built while the change is still
    // under way.
    KivCore::RBuss::OnEvent<StageREvents::StageChangeProcessStartedREvent>()
        .TakeUntilDestroy(Owner())
        .Subscribe([this](const StageREvents::StageChangeProcessStartedREvent&) {
            BuildPart(spawner);
            BuildPart(panel);
            StageServices::CallCheckTutorial();
        });
}

void StageManager::KStart() {
    KManagerBase::KStart();
    GetWorld().Get<engine::RoutineSystem>().CallAfterUnscaled(Owner(), kFirstSpawnDelay, [this] {
        // Read when the delay ends, not when it is scheduled. The count of completed stages serves
        // as the next index: 3 completed stages start index 3, the fourth stage.
        int stage = KivCore::KSaver::GetSaveData<ShooterSave>().CompletedStageCount;
        SpawnStage(stage);
        KivCore::PublisherPort::Get().LevelStarted(stage);
    });
}

void StageManager::SpawnStage(int stageIndex) {
    // SpawnStageAsync makes the same check but returns silently; this one exists for the warning.
    if (_isChanging) {
        engine::Log::Warning("stage " + std::to_string(stageIndex) +
                             " asked for while a stage change runs; ignored");
        return;
    }
    GetWorld().Get<engine::RoutineSystem>().Start(Owner(), SpawnStageAsync(stageIndex));
}

const std::string* StageManager::GetStageTemplate(int stageIndex) const {
    return StageTemplateAt(stageList, stageLoopList, stageIndex);
}

int64_t StageManager::RequiredExpOf(int stageIndex) const {
    const std::string* name = GetStageTemplate(stageIndex);
    // Calling an empty std::function would throw, so scenes that leave it unset get 0.
    if (!name || !authoredRequiredExp) return 0;
    return LoopRequiredExp(authoredRequiredExp(*name), stageIndex, stageList.size(), loopExpGrowth);
}

// Writes both copies of the flag together; changing one directly would let IsChanging and
// StageStatic disagree.
void StageManager::SetChanging(bool changing) {
    _isChanging = changing;
    StageStatic::IsStageChanging = changing;
}

StageManager::ChangeGuard::~ChangeGuard() {
    if (StageManager* m = manager.Get()) m->SetChanging(false);
}

engine::Routine StageManager::SpawnStageAsync(int stageIndex) {
    if (_isChanging) co_return;
    const std::string* templateName = GetStageTemplate(stageIndex);
    if (!templateName) {
        engine::Log::Error("no stage template for stage " + std::to_string(stageIndex));
        co_return;
    }
    // Raised before the first co_await, so a request that arrives while this routine is suspended
    // is turned away. The guard follows at once to cover the early return below.
    SetChanging(true);
    ChangeGuard guard{engine::Ref<StageManager>(this)};

    // Taken before SpawnedStage is overwritten, as Swing still needs the stage being replaced.
    engine::Ref<StageBase> old = SpawnedStage;
    StageStatic::SetStageIndex(stageIndex);
    engine::SceneObject* object = GetWorld().Instantiate(*templateName, stageSpawnRoot.Get());
    auto* stage = object ? object->GetComponent<StageBase>() : nullptr;
    if (!stage) {
        engine::Log::Error("stage template '" + *templateName + "' made no stage");
        if (object) GetWorld().Destroy(object);
        co_return;
    }
    engine::Ref<StageBase> spawned(stage);
    SpawnedStage = spawned;
    StageStatic::SetCurrentStage(stage);
    // Grown before Build and the message, so both see the final requirement. The stage is a fresh
    // instance, so the growth is applied to the authored value just once.
    stage->requiredExp = LoopRequiredExp(stage->requiredExp, stageIndex, stageList.size(), loopExpGrowth);
    stage->Build(stageIndex);
    KivCore::RBuss::Publish(StageREvents::StageChangeProcessStartedREvent(spawned));

    // The first stage of a run shows in place, as authored.
    if (old && spawned) co_await Swing(*spawned, *old);
    if (stageIndex == 1 && KivCore::PublisherPort::Get().TryRateUs()) co_await engine::Wait::Seconds(1);

    SetChanging(false);
    KivCore::RBuss::Publish(StageREvents::StageChangeProcessFinishedREvent(spawned));
    KivCore::RBuss::Publish(StageREvents::StageChangedREvent(spawned));
}

// Lays out both stages, hides the new items, sinks the old ones, turns the pivot, then settles the
// new board and removes the old stage. References are kept beside the arguments because either
// stage may be destroyed during a wait.
engine::Routine StageManager::Swing(StageBase& stage, StageBase& old) {
    engine::Ref<StageBase> newRef(&stage);
    engine::Ref<StageBase> oldRef(&old);
    engine::SceneObject* env = stage.EnvRoot();
    engine::SceneObject* board = stage.PlinkoRoot();
    engine::SceneObject* pivot = rotateRoot.Get();
    // Without these roots there is no animation: the old stage goes and the new one stays where it
    // was created.
    if (!env || !board || !pivot || !midRoot || !sideRoot) {
        engine::Log::Error("stage change without its roots; the old stage is dropped at once");
        GetWorld().Destroy(&old.Owner());
        co_return;
    }
    // The old scenery is moved under the new one before the old stage goes under the pivot, so it
    // does not turn with the old board.
    env->GetTransform().SetPosition(midRoot->GetTransform().Position());
    if (engine::SceneObject* oldEnv = old.EnvRoot())
        oldEnv->GetTransform().SetParent(&env->GetTransform(), true);

    // Remembered because the board hangs under the pivot during the swing and has to return to its
    // own stage afterwards.
    engine::Transform* boardParent = board->GetTransform().Parent();
    board->GetTransform().SetPosition(sideRoot->GetTransform().Position());
    // Turned by -180 so that the pivot's turn of 180 brings it round to 0, facing forward.
    board->GetTransform().SetRotation(engine::Quat::Euler(0, -180, 0));

    // Reset before the boards are attached; doing it afterwards would move them along with the
    // pivot.
    KivCore::TransformExtension::ResetLocal(pivot->GetTransform());
    board->GetTransform().SetParent(&pivot->GetTransform(), true);
    old.Owner().GetTransform().SetParent(&pivot->GetTransform(), true);

    // The new items stay hidden through the swing until EnableAsync raises them at the end.
    stage.DisableInstant();
    // From here until the swing is over the two boards stand one behind the other.
    SwingDepth depth(board, old.PlinkoRoot());
    depth.Update();
    // The owner link is named first: GCC 12 destroys temporaries of a co_await
    // expression twice, and this one holds a reference count.
    const engine::LifeLink owner(Owner());
    if (!StageChangeStartFunc.Empty()) co_await StageChangeStartFunc.Invoke(owner);
    if (oldRef) co_await oldRef->DisableAsync();

    engine::Ref<engine::SceneObject> envRef(env);
    engine::TweenHandle swing =
        GetWorld()
            .Get<engine::TweenSystem>()
            .Rotate(pivot->GetTransform(), engine::Vec3{0, 180, 0}, kSwingDuration, engine::Space::Local)
            .SetEase(engine::Ease::InOutBack)
            .SetLink(engine::LifeLink(pivot))
            .OnComplete([envRef] {
                if (envRef) envRef->SetActive(true);
            });
    // Read after the frame's tweens have moved the boards, before drawing.
    while (swing.IsActive()) {
        co_await engine::Wait::EndOfFrame();
        depth.Update();
    }
    depth.Restore();
    if (!newRef || !midRoot) co_return;

    // Sets the exact resting pose in place of whatever the turn left, then hands the board back to
    // its parent.
    board->GetTransform().SetPosition(midRoot->GetTransform().Position());
    board->GetTransform().SetRotation(midRoot->GetTransform().Rotation());
    board->GetTransform().SetParent(boardParent, true);
    // The old scenery now hangs under the new one, so destroying the old stage alone would leave
    // it behind.
    if (oldRef) {
        if (engine::SceneObject* oldEnv = oldRef->EnvRoot()) GetWorld().Destroy(oldEnv);
        GetWorld().Destroy(&oldRef->Owner());
    }
    co_await newRef->EnableAsync();
    if (!StageChangeEndFunc.Empty()) co_await StageChangeEndFunc.Invoke(owner);
}

}  // namespace Project

// StageServices is the game's wiring, set once when the content registers,
// not state of a run: it is left alone.
ENGINE_PROCESS_STATE(3, "StageManager", [] { Project::StageManager::Instance.Reset(); })
