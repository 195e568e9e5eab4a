/*
 * Finds or adds components by type on a scene object. The versions that take a component forward
 * to its owner, so they work on the object that component sits on.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace KivCore {

class SceneObjectExtension {
public:
    template <class T>
    static T* GetOrAddComponent(engine::SceneObject& object) {
        // An existing T is returned as it stands; adding happens when the lookup gives null.
        if (T* existing = object.GetComponent<T>()) return existing;
        return object.AddComponent<T>();
    }
    // A component that is being destroyed no longer counts.
    template <class T>
    static bool HasComponent(const engine::SceneObject& object) {
        return object.GetComponent<T>() != nullptr;
    }
};

class ComponentExtension {
public:
    // Adds without the lookup that GetOrAddComponent makes first.
    template <class T>
    static T* AddComponent(engine::Component& component) {
        return component.Owner().AddComponent<T>();
    }
    template <class T>
    static T* GetOrAddComponent(engine::Component& component) {
        return SceneObjectExtension::GetOrAddComponent<T>(component.Owner());
    }
    template <class T>
    static bool HasComponent(const engine::Component& component) {
        return SceneObjectExtension::HasComponent<T>(component.Owner());
    }
};

}  // namespace KivCore
