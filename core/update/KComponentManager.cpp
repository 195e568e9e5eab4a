/*
 * Files each component under a master list and, by its update type, one tick list, then walks the
 * matching list from each engine hook. While a walk is running, a removal just empties the slot
 * and sets holes_, so the indexes of that walk stay true. ticking_ counts nested walks over all
 * lists together, and the walk that brings it back to zero sweeps the holes out.
 */
#include "core/update/KComponentManager.h"

#include <string>

#include "core/util/Errors.h"
#include "engine/scene/World.h"

namespace KivCore {

void KComponentManager::KAwake() {
    Instance = InitSingleton<KComponentManager>();
    KManagerBase::KAwake();
}

KComponentManager::ComponentList* KComponentManager::ListOf(UpdateTypeEnums type) {
    switch (type) {
        case UpdateTypeEnums::None:
            return nullptr;
        case UpdateTypeEnums::Normal:
            return &NormalUpdateComponentsList;
        case UpdateTypeEnums::Fixed:
            return &FixedUpdateComponentsList;
        case UpdateTypeEnums::Late:
            return &LateUpdateComponentsList;
        case UpdateTypeEnums::Unscaled:
            return &UnscaledUpdateComponentsList;
    }
    // Reached by a number cast to the enumeration that matches no case; None is valid and returns
    // null, which callers take as belonging to no tick list.
    throw ArgumentOutOfRangeError("updateType", std::to_string(static_cast<int>(type)),
                                  "Specified argument was out of the range of valid values.");
}

void KComponentManager::AddKComponent(KComponentBase* comp) {
    if (!comp) return;
    // Duplicates are not checked: a component added twice has two entries, and each removal takes
    // out one.
    AllComponentsList.emplace_back(comp);
    if (ComponentList* list = ListOf(comp->updateType)) list->emplace_back(comp);
}

void KComponentManager::RemoveKComponent(KComponentBase* comp) {
    if (!comp) return;
    RemoveFrom(AllComponentsList, comp);
    // The list is found by the type held now, so updateType must stay the same from add to remove.
    if (ComponentList* list = ListOf(comp->updateType)) RemoveFrom(*list, comp);
}

void KComponentManager::RemoveFrom(ComponentList& list, KComponentBase* comp) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->Get() != comp) continue;
        // A list being walked keeps its length; the hole goes once the tick is over.
        if (ticking_ > 0) {
            it->Reset();
            holes_ = true;
        } else {
            list.erase(it);
        }
        return;
    }
}

void KComponentManager::Tick(ComponentList& list, float delta) {
    // The count is kept by a destructor so that it also drops when a TickComponent throws.
    struct Scope {
        KComponentManager& m;
        explicit Scope(KComponentManager& manager) : m(manager) { ++m.ticking_; }
        ~Scope() {
            if (--m.ticking_ == 0 && m.holes_) m.DropHoles();
        }
    } scope(*this);
    // By index up to the length at the start: a component that joins during the
    // walk may grow the list, and waits for the next tick.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // Read from the list anew on each pass, since a joining component can move the vector's
        // storage. A slot emptied during the walk gives null here.
        KComponentBase* c = list[i].Get();
        if (c && c->CanUpdateComponent()) c->TickComponent(delta);
    }
}

void KComponentManager::DropHoles() {
    holes_ = false;
    // One removal can leave a hole in two lists, the master list and a tick list, so all are
    // swept.
    for (ComponentList* list : {&AllComponentsList, &NormalUpdateComponentsList, &FixedUpdateComponentsList,
                                &LateUpdateComponentsList, &UnscaledUpdateComponentsList})
        std::erase_if(*list, [](const engine::Ref<KComponentBase>& r) { return !r; });
}

void KComponentManager::OnFrame() {
    const engine::Time& time = GetWorld().GetTime();
    // These are two separate ticks: a component that joins the unscaled list during the first is
    // already ticked by the second, in the same frame.
    Tick(NormalUpdateComponentsList, time.Delta());
    Tick(UnscaledUpdateComponentsList, time.UnscaledDelta());
}

void KComponentManager::OnPhysicsStep() {
    Tick(FixedUpdateComponentsList, GetWorld().GetTime().FixedDelta());
}

void KComponentManager::OnLateFrame() {
    Tick(LateUpdateComponentsList, GetWorld().GetTime().Delta());
}

}  // namespace KivCore
