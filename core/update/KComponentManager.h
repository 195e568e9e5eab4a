#pragma once

#include <vector>

#include "core/managers/KManagerBase.h"
#include "core/update/KComponentBase.h"
#include "engine/scene/Ref.h"

namespace KivCore {

// Ticks the enabled KComponentBase behaviours: each frame the Normal list with
// the scaled delta, then the Unscaled list with the unscaled delta; after the
// frame's work the Late list; each physics step the Fixed list.
//
// Components may join or leave while a list is being walked: one that leaves
// is not ticked again, one that joins is first ticked in the next tick.
class KComponentManager : public KManagerBase {
public:
    using ComponentList = std::vector<engine::Ref<KComponentBase>>;

    static inline engine::Ref<KComponentManager> Instance;

    ComponentList AllComponentsList;
    ComponentList NormalUpdateComponentsList;
    ComponentList FixedUpdateComponentsList;
    ComponentList LateUpdateComponentsList;
    ComponentList UnscaledUpdateComponentsList;

    void KAwake() override;

    // Both throw ArgumentOutOfRangeError for an update type outside the
    // enumeration, after the change to AllComponentsList.
    void AddKComponent(KComponentBase* comp);
    void RemoveKComponent(KComponentBase* comp);

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    ComponentList* ListOf(UpdateTypeEnums type);
    void RemoveFrom(ComponentList& list, KComponentBase* comp);
    void Tick(ComponentList& list, float delta);
    void DropHoles();

    int ticking_ = 0;
    bool holes_ = false;
};

}  // namespace KivCore
