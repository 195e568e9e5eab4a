#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/util/KAsset.h"
#include "engine/io/JsonRecord.h"

namespace KivCore {

// A sprite is named by its picture in the engine's icon set ("coin"); the
// catalog looks sprites up by that name.
class SpriteCatalog : public KAsset<SpriteCatalog> {
public:
    std::vector<std::string> spriteList;
    std::string path;  // where the editor keeps the sprites; unused at run time

    const std::vector<std::string>& SpriteList() const { return spriteList; }
    // The first sprite whose name equals `id` exactly; null when none does.
    virtual const std::string* GetSprite(std::string_view id) const;

    ENGINE_JSON_FIELDS(SpriteCatalog, spriteList, path)
};

}  // namespace KivCore
