#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "services/pools/GenericPool.h"

namespace KivExtras {

// One pool of T for each template, kept with the world (reached through
// world.Get<TemplatePools<T>>()). Idle objects wait under an inactive holder
// object, so that the pull's activation wakes nothing: a pulled object wakes
// where the caller puts it, as a fresh copy of its template would. Objects
// freed with their scene are skipped by the pulls.
template <class T>
class TemplatePools : public engine::WorldSystem {
public:
    static constexpr int kOrder = 900;

    // Invoked after each pull from any of the pools, when set.
    std::function<void(T*)> PullAction;

    explicit TemplatePools(engine::World& world) : world_(world) {}

    // An object of the template under `parent` (the active scene's top level
    // when null), awake when `active` and otherwise switched off for its
    // caller to switch on. Throws std::logic_error as GenericPool does.
    T* Pull(std::string_view templateName, engine::SceneObject* parent, bool active) {
        GenericPool<T>& pool = For(templateName);
        T* t = pool.Pull();
        engine::SceneObject& object = t->Owner();
        if (!active) object.SetActive(false);
        object.GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr, false);
        if (PullAction) PullAction(t);
        return t;
    }

    int PooledCount(std::string_view templateName) const {
        auto it = pools_.find(templateName);
        return it == pools_.end() ? 0 : it->second->PooledCount();
    }

private:
    GenericPool<T>& For(std::string_view templateName) {
        auto it = pools_.find(templateName);
        if (it == pools_.end()) {
            auto pool = std::make_unique<GenericPool<T>>(std::string(templateName), 0, &world_);
            pool->CanDead = true;
            pool->PushAction = [this](T* t) { Park(*t); };
            it = pools_.emplace(std::string(templateName), std::move(pool)).first;
        }
        it->second->SpawnParent = &Holder();
        return *it->second;
    }

    // The holder goes with its scene; a new one is made when it is gone.
    engine::SceneObject& Holder() {
        if (engine::SceneObject* holder = holder_.Get(); holder && !holder->IsDestroying()) return *holder;
        engine::SceneObject* holder = world_.CreateObject("Pool");
        holder->SetActive(false);
        holder_ = holder;
        return *holder;
    }

    // Switched off by leaving for the holder; its components start over when
    // it is next woken.
    void Park(T& t) {
        engine::SceneObject& object = t.Owner();
        object.GetTransform().SetParent(&Holder().GetTransform(), false);
        world_.RestartObject(object);
    }

    engine::World& world_;
    std::map<std::string, std::unique_ptr<GenericPool<T>>, std::less<>> pools_;
    engine::Ref<engine::SceneObject> holder_;
};

}  // namespace KivExtras
