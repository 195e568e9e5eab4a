#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "services/pools/IPool.h"

namespace KivExtras {

// A stack of inactive objects made from one template, grown on demand.
// Pulled objects are activated and given a callback that pushes them back;
// pushed objects are deactivated and wait on top of the stack.
template <class T>
class GenericPool : public IPool<T> {
    static_assert(std::is_base_of_v<engine::Component, T>, "pooled objects are components");
    static_assert(std::is_base_of_v<IPoolObject<T>, T>, "pooled objects implement IPoolObject");

public:
    std::function<void(T*)> PullAction;
    std::function<void(T*)> PushAction;
    engine::Ref<engine::SceneObject> SpawnParent;
    // Stacked objects may be destroyed by others; pulls skip them.
    bool CanDead = false;

    // Makes numToSpawn idle objects at once (at the scene's top level: the
    // caller sets SpawnParent only afterwards). Throws std::logic_error when
    // the template cannot be made or lacks a T.
    GenericPool(std::string pooledObject, int numToSpawn, engine::World* world = engine::World::Current())
        : _template(std::move(pooledObject)), world_(world) {
        if (!world_) throw std::logic_error("Pool of '" + _template + "' needs a running world");
        for (int i = 0; i < numToSpawn; ++i) Spawn();
        Live().emplace(id_, this);
    }
    ~GenericPool() override { Live().erase(id_); }
    GenericPool(const GenericPool&) = delete;
    GenericPool& operator=(const GenericPool&) = delete;

    int PooledCount() const { return static_cast<int>(_poolStack.size()); }

    void Spawn() {
        T* t = Create();
        _poolStack.push_back(t);
        t->Owner().SetActive(false);
    }
    void Spawn(int numToSpawn) {
        for (int i = 0; i < numToSpawn; ++i) Spawn();
    }

    T* Pull() override {
        T* t = nullptr;
        while (!t) {
            if (_poolStack.empty()) {
                t = Create();
                break;
            }
            engine::Ref<T> top = _poolStack.back();
            _poolStack.pop_back();
            t = top.Get();
            if (!t || t->IsDestroying() || t->Owner().IsDestroying()) {
                // Without CanDead nobody should have destroyed it; a destroyed
                // object is never handed out either way.
                if (!CanDead)
                    engine::Log::Warning("Pool of '" + _template +
                                         "' skipped an object destroyed while stacked");
                t = nullptr;
            }
        }
        t->Owner().SetActive(true);
        // The callback names the pool by its number, which fits the callback's
        // own room: a pull allocates nothing.
        t->BuildPoolObject([id = id_](T* returned) {
            if (GenericPool* pool = Find(id)) pool->Push(returned);
        });
        if (PullAction) PullAction(t);
        return t;
    }

    // An object that is already stacked, or being destroyed, is not stacked
    // again: one return per pull even when an object hands itself back twice.
    void Push(T* t) override {
        if (!t || t->IsDestroying() || t->Owner().IsDestroying() || IsStacked(t)) return;
        _poolStack.push_back(t);
        if (PushAction) PushAction(t);
        t->Owner().SetActive(false);
    }

    bool IsStacked(const T* t) const {
        return std::any_of(_poolStack.begin(), _poolStack.end(),
                           [t](const engine::Ref<T>& r) { return r.Get() == t; });
    }

private:
    T* Create() {
        engine::SceneObject* object = world_->Instantiate(_template, SpawnParent.Get());
        if (!object) throw std::logic_error("Pool template '" + _template + "' could not be made");
        T* t = object->GetComponent<T>();
        if (!t) {
            world_->Destroy(object);
            throw std::logic_error("Pool template '" + _template + "' has no component of the pooled type");
        }
        return t;
    }

    // Return callbacks reach the pool only while it exists: they look it up
    // by a number that is never given to another pool. Never freed, so that a
    // pool held in a static may still leave it at exit.
    static std::unordered_map<uint64_t, GenericPool*>& Live() {
        static auto* live = new std::unordered_map<uint64_t, GenericPool*>;
        return *live;
    }
    static GenericPool* Find(uint64_t id) {
        auto it = Live().find(id);
        return it == Live().end() ? nullptr : it->second;
    }
    static uint64_t NextId() {
        static uint64_t next = 0;
        return ++next;
    }

    std::vector<engine::Ref<T>> _poolStack;
    std::string _template;
    engine::World* world_;
    uint64_t id_ = NextId();
};

}  // namespace KivExtras
