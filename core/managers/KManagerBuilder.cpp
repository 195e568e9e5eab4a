#include "core/managers/KManagerBuilder.h"

#include <string>

#include "core/util/KLogger.h"
#include "engine/app/ProcessState.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace KivCore {

using Common::KivLogger::KLogger;

namespace {

void AwakeEach(const std::vector<engine::Ref<KManagerBase>>& list, std::string_view tag, bool makeGlobal) {
    // By index: a list entry may only be read, never held, across a manager's call.
    for (size_t i = 0; i < list.size(); ++i) {
        KManagerBase* manager = list[i].Get();
        if (!manager) continue;
        manager->KAwake();
        if (makeGlobal) manager->SetGlobalManager();
        KLogger::KLog(std::string(tag) + manager->Owner().Name() + " AWAKEN");
    }
}

void StartEach(const std::vector<engine::Ref<KManagerBase>>& list, std::string_view tag) {
    for (size_t i = 0; i < list.size(); ++i) {
        KManagerBase* manager = list[i].Get();
        if (!manager) continue;
        manager->KStart();
        KLogger::KLog(std::string(tag) + manager->Owner().Name() + " STARTED");
    }
}

}  // namespace

void KManagerBuilder::ResetProcessStateForTests() {
    SpawnedCoreManagerList.clear();
    SpawnedExternalManagerList.clear();
    _isManagersInitOnce = false;
    _isManagersStartedOnce = false;
}

void KManagerBuilder::SpawnAll(const KManagersCatalog& catalog,
                               std::vector<engine::Ref<KManagerBase>>& into) {
    into.clear();
    for (const std::string& name : catalog.ManagerList()) {
        if (name.empty()) continue;
        engine::SceneObject* clone = GetWorld().Instantiate(name, &Owner());
        if (!clone) continue;  // the engine has logged the unknown template
        auto* manager = clone->GetComponent<KManagerBase>();
        if (!manager) {
            engine::Log::Error("manager template '" + name + "' holds no manager component");
            continue;
        }
        into.emplace_back(manager);
    }
}

void KManagerBuilder::OnCreate() {
    if (coreManagersData && !_isManagersInitOnce) {
        _isManagersInitOnce = true;
        SpawnAll(*coreManagersData, SpawnedCoreManagerList);
        AwakeEach(SpawnedCoreManagerList, "<<CORE>> ", true);
    }
    if (localManagerCatalog) {
        SpawnAll(*localManagerCatalog, SpawnedExternalManagerList);
        AwakeEach(SpawnedExternalManagerList, "<<External>> ", false);
    }
    AwakeEach(sceneManagersList, "<<SCENE>> ", false);
    if (initFinishedEvent) initFinishedEvent();
}

void KManagerBuilder::OnFirstFrame() {
    if (coreManagersData && !_isManagersStartedOnce) {
        _isManagersStartedOnce = true;
        StartEach(SpawnedCoreManagerList, "<<CORE>> ");
    }
    if (localManagerCatalog) StartEach(SpawnedExternalManagerList, "<<External>> ");
    StartEach(sceneManagersList, "<<SCENE>> ");
    if (buildFinishedEvent) buildFinishedEvent();
}

}  // namespace KivCore

ENGINE_PROCESS_STATE(1, "KManagerBuilder", [] { KivCore::KManagerBuilder::ResetProcessStateForTests(); })
