#pragma once

#include "core/managers/IKInit.h"
#include "core/managers/SingletonExtension.h"
#include "engine/scene/Component.h"

namespace KivCore {

// Base of every manager. The builder of the scene calls KAwake and KStart; the
// engine's own hooks stay available, and overrides call the base first.
//
// A manager that others look up keeps a static `Instance` (an engine::Ref, so
// it reads none once the manager is destroyed) and sets it first thing in
// KAwake:  Instance = InitSingleton<MyManager>();
class KManagerBase : public engine::Component, public IKInit {
public:
    // Nothing in the framework sets these; subclasses may.
    bool IsManagerAwaken() const { return isManagerAwaken_; }
    void SetIsManagerAwaken(bool value) { isManagerAwaken_ = value; }
    bool IsManagerStarted() const { return isManagerStarted_; }
    void SetIsManagerStarted(bool value) { isManagerStarted_ = value; }

    void KAwake() override {}
    void KStart() override {}
    void KReset() override;
    // Detaches the manager's object to the root and keeps it across scene loads.
    virtual void SetGlobalManager();

    void OnCreate() override {}
    void OnFirstFrame() override {}
    void OnEnable() override {}
    void OnDisable() override {}
    void OnDestroyed() override {}

    // Looks the manager type up afresh in the loaded scenes.
    template <class T>
    static T* InitSingleton() {
        SingletonExtension::Remove<T>();
        return SingletonExtension::Get<T>();
    }

private:
    bool isManagerAwaken_ = false;
    bool isManagerStarted_ = false;
};

}  // namespace KivCore
