#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/managers/TypeName.h"
#include "engine/scene/World.h"

namespace KivCore {

class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Type-keyed cache of singletons: plain objects made on first use, and engine
// components found in the loaded scenes. Entries of engine objects read as none
// once their object is destroyed, and the next lookup searches again.
class SingletonExtension {
public:
    static inline const std::type_index EngineObjectType{typeid(engine::Object)};
    static inline const std::type_index EngineComponentType{typeid(engine::Component)};

    template <class T>
    static T* Get() {
        if constexpr (IsEngineObject<T>()) {
            return GetMono<T>();
        } else if constexpr (!IsPlainObject<T>()) {
            throw NotSupportedError(FullTypeName<T>() + "_SingletonExtension mismatched!");
        } else {
            return GetObject<T>();
        }
    }

    template <class T>
    static T* GetObject() {
        std::lock_guard<std::mutex> guard(SyncLockObjects);
        auto& slot = ObjectInstances[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return static_cast<T*>(slot.get());
    }

    // The first active component of type T in the loaded scenes of the current world.
    template <class T>
    static T* GetMono() {
        static_assert(std::is_base_of_v<engine::Component, T>, "scene singletons are components");
        std::lock_guard<std::mutex> guard(SyncLockMono);
        const std::type_index key(typeid(T));
        auto it = MonoInstances.find(key);
        if (it != MonoInstances.end()) {
            engine::Component* c = it->second.Get();
            if (c && !c->IsDestroying()) return dynamic_cast<T*>(c);
            MonoInstances.erase(it);
        }
        engine::World* world = engine::World::Current();
        T* found = world ? world->FindFirst<T>() : nullptr;
        if (found) MonoInstances[key] = engine::Ref<engine::Component>(found);
        return found;
    }

    template <class T>
    static void Remove() {
        std::lock_guard<std::mutex> guard(SyncLockMono);
        MonoInstances.erase(std::type_index(typeid(T)));
    }

    static void RemoveAll();

    template <class T>
    static constexpr bool IsEngineObject() {
        return std::is_base_of_v<engine::Object, T>;
    }
    template <class T>
    static constexpr bool IsEngineComponent() {
        return std::is_base_of_v<engine::Component, T>;
    }
    // A concrete class outside the engine's object tree: what GetObject can make.
    template <class T>
    static constexpr bool IsPlainObject() {
        return std::is_class_v<T> && !std::is_abstract_v<T> && !IsEngineObject<T>();
    }
    // Whether a Type can hold a T.
    template <class T, class Type>
    static constexpr bool CheckIfImplements() {
        return std::is_convertible_v<T*, Type*>;
    }

private:
    static inline std::mutex SyncLockObjects;
    static inline std::mutex SyncLockMono;
    static inline std::mutex SyncLockInterfaces;
    static inline std::unordered_map<std::type_index, std::shared_ptr<void>> ObjectInstances;
    static inline std::unordered_map<std::type_index, engine::Ref<engine::Component>> MonoInstances;
    static inline std::unordered_map<std::type_index, std::vector<std::shared_ptr<void>>> InterfaceInstances;
};

}  // namespace KivCore
