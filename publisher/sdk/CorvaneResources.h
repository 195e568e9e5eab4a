#pragma once

#include <memory>
#include <string>

#include "core/managers/TypeName.h"
#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/math/Vec.h"
#include "publisher/sdk/CorvaneExtensions.h"

namespace Corvane_SDK {

// Where the layer's settings live. The resources folder is the asset folder's
// subfolder "Corvane SDK"; an asset there is found by its type's name.
class CorvaneResources {
public:
    static constexpr const char* AssetFolder = "Assets";
    static constexpr const char* ResourceFolder = "Resources";
    static constexpr const char* SettingsFolder = "Corvane SDK";
    static constexpr const char* ResourcePath = "Assets/Resources";
    static constexpr const char* SettingsPath = "Assets/Resources/Corvane SDK";
    static constexpr engine::Color CorvaneSDKLogColor{1.0f, 0.4f, 1.0f, 1.0f};

    // The asset of type Y in the settings folder, or null with a warning. A
    // malformed asset is reported with its file and field and counts as missing.
    template <class Y>
    static std::shared_ptr<Y> LoadFromResources() {
        std::string name = std::string(SettingsFolder) + "/" + KivCore::SimpleTypeName<Y>();
        try {
            if (const Y* asset = engine::AssetStore::TryLoad<Y>(name)) return std::make_shared<Y>(*asset);
        } catch (const engine::AssetError& e) {
            engine::Log::Error(e.what());
        }
        CorvaneExtensions::CorvaneLog(
            CorvaneExtensions::RichTextColor(" Settings File Missing !", engine::Color::White()));
        return nullptr;
    }
};

}  // namespace Corvane_SDK
