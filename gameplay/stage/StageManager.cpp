#include "gameplay/stage/StageManager.h"

#include "core/events/RBuss.h"
#include "core/ports/PublisherPort.h"
#include "core/save/KSaver.h"
#include "core/util/TransformExtension.h"
#include "engine/log/Log.h"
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

void BuildPart(const engine::Ref<engine::Component>& part) {
    if (auto* buildable = dynamic_cast<IStageBuildable*>(part.Get())) buildable->Build();
}

}  // namespace

void StageManager::KAwake() {
    Instance = InitSingleton<StageManager>();
    KManagerBase::KAwake();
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
        int stage = KivCore::KSaver::GetSaveData<ShooterSave>().CompletedStageCount;
        SpawnStage(stage);
        KivCore::PublisherPort::Get().LevelStarted(stage);
    });
}

void StageManager::SpawnStage(int stageIndex) {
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

StageManager::ChangeGuard::~ChangeGuard() {
    if (StageManager* m = manager.Get()) m->_isChanging = false;
}

engine::Routine StageManager::SpawnStageAsync(int stageIndex) {
    if (_isChanging) co_return;
    const std::string* templateName = GetStageTemplate(stageIndex);
    if (!templateName) {
        engine::Log::Error("no stage template for stage " + std::to_string(stageIndex));
        co_return;
    }
    _isChanging = true;
    ChangeGuard guard{engine::Ref<StageManager>(this)};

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
    stage->Build(stageIndex);
    KivCore::RBuss::Publish(StageREvents::StageChangeProcessStartedREvent(spawned));

    // The first stage of a run shows in place, as authored.
    if (old && spawned) co_await Swing(*spawned, *old);
    if (stageIndex == 1 && KivCore::PublisherPort::Get().TryRateUs()) co_await engine::Wait::Seconds(1);

    _isChanging = false;
    KivCore::RBuss::Publish(StageREvents::StageChangeProcessFinishedREvent(spawned));
    KivCore::RBuss::Publish(StageREvents::StageChangedREvent(spawned));
}

engine::Routine StageManager::Swing(StageBase& stage, StageBase& old) {
    engine::Ref<StageBase> newRef(&stage);
    engine::Ref<StageBase> oldRef(&old);
    engine::SceneObject* env = stage.EnvRoot();
    engine::SceneObject* board = stage.PlinkoRoot();
    engine::SceneObject* pivot = rotateRoot.Get();
    if (!env || !board || !pivot || !midRoot || !sideRoot) {
        engine::Log::Error("stage change without its roots; the old stage is dropped at once");
        GetWorld().Destroy(&old.Owner());
        co_return;
    }
    env->GetTransform().SetPosition(midRoot->GetTransform().Position());
    if (engine::SceneObject* oldEnv = old.EnvRoot())
        oldEnv->GetTransform().SetParent(&env->GetTransform(), true);

    engine::Transform* boardParent = board->GetTransform().Parent();
    board->GetTransform().SetPosition(sideRoot->GetTransform().Position());
    board->GetTransform().SetRotation(engine::Quat::Euler(0, -180, 0));

    KivCore::TransformExtension::ResetLocal(pivot->GetTransform());
    board->GetTransform().SetParent(&pivot->GetTransform(), true);
    old.Owner().GetTransform().SetParent(&pivot->GetTransform(), true);

    stage.DisableInstant();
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
    co_await swing;
    if (!newRef || !midRoot) co_return;

    board->GetTransform().SetPosition(midRoot->GetTransform().Position());
    board->GetTransform().SetRotation(midRoot->GetTransform().Rotation());
    board->GetTransform().SetParent(boardParent, true);
    if (oldRef) {
        if (engine::SceneObject* oldEnv = oldRef->EnvRoot()) GetWorld().Destroy(oldEnv);
        GetWorld().Destroy(&oldRef->Owner());
    }
    co_await newRef->EnableAsync();
    if (!StageChangeEndFunc.Empty()) co_await StageChangeEndFunc.Invoke(owner);
}

}  // namespace Project
