#pragma once

#include "core/update/KComponentBase.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace KivCore {

// A ticked component that works on a transform: the target object's when one
// is set and still exists, otherwise its own.
class KComponentTransformBase : public KComponentBase {
public:
    engine::Ref<engine::SceneObject> targetTransform;

    engine::Transform& TargetTransform() const {
        if (engine::SceneObject* target = targetTransform.Get()) return target->GetTransform();
        return GetTransform();
    }
};

}  // namespace KivCore
