#pragma once

#include <memory>
#include <string>

#include "core/managers/ResourceAssets.h"
#include "core/managers/TypeName.h"
#include "engine/log/Log.h"

namespace KivCore {

// A singleton held in a data asset, loaded from the resources by the simple
// name of its type. A missing asset is logged and looked for again next time.
template <class T>
class SingletonAsset {
public:
    virtual ~SingletonAsset() = default;

    static inline std::shared_ptr<T> _instance;

    static T* Instance() {
        if (!_instance) _instance = ResourceAssets::Load<T>(SimpleTypeName<T>());
        if (!_instance) {
            engine::Log::Error("Couldn't find " + SimpleTypeName<T>() + " in resources folder");
            return nullptr;
        }
        return _instance.get();
    }

protected:
    SingletonAsset() = default;
};

}  // namespace KivCore
