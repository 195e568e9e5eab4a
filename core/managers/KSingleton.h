#pragma once

#include "core/managers/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace KivCore {

class IKSingleton {
public:
    virtual ~IKSingleton() = default;
    virtual void InitSingleton() = 0;
};

template <class T>
class KSingletonBase : public engine::Component {};

// A scene component of which the first instance wins: later ones destroy their
// own object in InitSingleton, which subclasses call from their creation hook.
template <class T>
class KSingleton : public KSingletonBase<KSingleton<T>>, public IKSingleton {
public:
    // Reads none once the instance is destroyed, so the next call finds or
    // makes a fresh one instead of reaching a freed object.
    static inline engine::Ref<T> _instance;

    bool dontDestroyLoad = false;

    static T* Instance() {
        if (_instance) return _instance.Get();
        engine::World* world = engine::World::Current();
        if (!world) return nullptr;
        _instance = world->FindFirst<T>();
        if (!_instance) _instance = world->CreateObject(SimpleTypeName<T>())->template AddComponent<T>();
        return _instance.Get();
    }

    void InitSingleton() override {
        if (!_instance) _instance = this->Owner().template GetComponent<T>();
        if (_instance.Get() != static_cast<T*>(this)) {
            this->GetWorld().Destroy(&this->Owner());
            return;
        }
        if (dontDestroyLoad) SetDontDestroyOnLoad();
        SAwake();
    }

    virtual void SAwake() {}

    void SetDontDestroyOnLoad() {
        if (dontDestroyLoad) this->Owner().SetSurvivesSceneLoads();
    }
};

}  // namespace KivCore
