/*
 * Keeps one process-wide table of layer names behind range checks and finds layer numbers, and
 * masks built from them, by searching it from the lowest layer up.
 */
#include "engine/physics/Layers.h"

#include <array>

namespace engine {
namespace {

std::array<std::string, kLayerCount>& Names() {
    static std::array<std::string, kLayerCount> names;
    return names;
}

}  // namespace

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kLayerCount) Names()[layer] = std::move(name);
}

const std::string& Layers::Name(int layer) {
    static const std::string empty;
    return layer >= 0 && layer < kLayerCount ? Names()[layer] : empty;
}

int Layers::FromName(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (Names()[i] == name) return i;
    return -1;
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) mask |= LayerBit(FromName(n));
    return mask;
}

}  // namespace engine
