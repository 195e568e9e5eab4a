#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/managers/KManagerBase.h"
#include "core/managers/KManagersCatalog.h"
#include "engine/scene/Component.h"

namespace KivCore {

// Builds a scene's managers: the core catalog once per process (those survive
// scene loads), then the external catalog, then the managers placed in the
// scene; each gets KAwake at the builder's creation and KStart on its first
// frame, in that order. An exception from a manager ends the step it is in.
class KManagerBuilder : public engine::Component {
public:
    std::shared_ptr<const KManagersCatalog> coreManagersData;
    std::shared_ptr<const KManagersCatalog> localManagerCatalog;
    std::vector<engine::Ref<KManagerBase>> sceneManagersList;
    std::function<void()> initFinishedEvent;
    std::function<void()> buildFinishedEvent;

    // Process-wide; entries read as none once their manager is destroyed.
    static inline std::vector<engine::Ref<KManagerBase>> SpawnedCoreManagerList;
    static inline std::vector<engine::Ref<KManagerBase>> SpawnedExternalManagerList;
    static inline bool _isManagersInitOnce = false;
    static inline bool _isManagersStartedOnce = false;

    // Tests only: forgets that the core managers were built, as at process start.
    static void ResetProcessStateForTests();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void SpawnAll(const KManagersCatalog& catalog, std::vector<engine::Ref<KManagerBase>>& into);
};

}  // namespace KivCore
