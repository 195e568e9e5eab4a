#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace KivCore {

// A reference to an engine object that is only useful when the object provides
// T (an interface or a component type). Setting a whole scene object and then
// validating keeps its first component that is a T.
template <class T>
class IRef {
public:
    IRef() = default;
    explicit IRef(engine::Object* object) : target(object) {}

    engine::Ref<engine::Object> target;

    // The target viewed as a T, or null.
    T* I() const { return dynamic_cast<T*>(target.Get()); }
    // True while the target is alive, whatever its type.
    explicit operator bool() const { return static_cast<bool>(target); }

    void OnValidate() {
        engine::Object* current = target.Get();
        if (!current || dynamic_cast<T*>(current)) return;
        auto* object = dynamic_cast<engine::SceneObject*>(current);
        if (!object) return;
        target.Reset();
        for (const auto& component : object->Components()) {
            if (dynamic_cast<T*>(component.get())) {
                target = engine::Ref<engine::Object>(component.get());
                return;
            }
        }
    }
};

}  // namespace KivCore
