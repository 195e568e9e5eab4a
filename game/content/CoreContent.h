#pragma once

#include <memory>
#include <string_view>

#include "core/managers/KManagersCatalog.h"

namespace game {

// The catalog of the framework's managers, built once per process.
inline constexpr const char* kCoreManagersCatalog = "CoreManagersCatalog";
// The gameplay managers of the game scene, in the order they are built.
inline constexpr const char* kGameManagersCatalog = "GameManagersCatalog";

// Reads a managers catalog asset; every entry must name a registered template.
// Throws engine::AssetError naming the asset and the entry otherwise.
std::shared_ptr<const KivCore::KManagersCatalog> LoadManagersCatalog(std::string_view assetName);

}  // namespace game
