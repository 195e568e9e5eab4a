#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr uint32_t kAllLayers = 0xffffffffu;

// The bit of one layer in a layer mask; an out-of-range layer has none.
constexpr uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < kLayerCount ? (1u << static_cast<unsigned>(layer)) : 0u;
}

// Process-wide names of the 32 layers, so data and code can name a layer
// rather than hard-code its number.
class Layers {
public:
    static void SetName(int layer, std::string name);
    // Empty for an unnamed or out-of-range layer.
    static const std::string& Name(int layer);
    // -1 when no layer has that name.
    static int FromName(std::string_view name);
    // Mask of the named layers; names that match no layer add nothing.
    static uint32_t Mask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
