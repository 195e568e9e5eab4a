#pragma once

#include <vector>

#include "engine/scene/World.h"

namespace engine {

class Renderer;

// Draws the frame: the main camera's background, world renderers in sort
// order, then screen-space renderers. Does nothing while the display is
// closed, so a headless world never draws.
class RenderSystem : public WorldSystem {
public:
    static constexpr int kOrder = 1000;
    explicit RenderSystem(World& world) : world_(world) {}

    void OnDraw() override;
    // Renderers drawn in the last frame (for tests and benchmarks).
    size_t LastDrawCount() const { return lastDrawCount_; }
    // Renderers in the order they are drawn.
    std::vector<Renderer*> CollectSorted() const;

private:
    World& world_;
    size_t lastDrawCount_ = 0;
};

}  // namespace engine
