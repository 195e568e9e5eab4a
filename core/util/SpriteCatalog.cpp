/*
 * Finds a sprite by a linear scan of the name list; the pointer it returns aims into spriteList
 * and goes stale when that list changes.
 */
#include "core/util/SpriteCatalog.h"

namespace KivCore {

const std::string* SpriteCatalog::GetSprite(std::string_view id) const {
    for (const std::string& sprite : spriteList)
        if (sprite == id) return &sprite;
    return nullptr;
}

}  // namespace KivCore
