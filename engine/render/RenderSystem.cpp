/*
 * Draws a frame by collecting the enabled renderers, sorting them and calling Draw on each between
 * the display's BeginFrame and EndFrame. World and screen-space renderers are sorted by separate
 * rules and then joined, the latter last. When the world is headless or no display is open, OnDraw
 * returns early and the last draw count keeps its value.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

std::vector<Renderer*> RenderSystem::CollectSorted() const {
    std::vector<Renderer*> all = world_.FindAll<Renderer>();
    struct Keyed {
        Renderer* r;
        size_t index;
        float z;
    };
    std::vector<Keyed> world, screen;
    for (size_t i = 0; i < all.size(); ++i) {
        Renderer* r = all[i];
        if (!r->Enabled()) continue;
        (r->ScreenSpace() ? screen : world).push_back({r, i, r->GetTransform().Position().z});
    }
    // Stable sorting leaves renderers equal in layer, order and depth as FindAll returned them.
    std::stable_sort(world.begin(), world.end(), [](const Keyed& a, const Keyed& b) {
        if (a.r->sortingLayer != b.r->sortingLayer) return a.r->sortingLayer < b.r->sortingLayer;
        if (a.r->order != b.r->order) return a.r->order < b.r->order;
        return a.z > b.z;
    });
    std::stable_sort(screen.begin(), screen.end(),
                     [](const Keyed& a, const Keyed& b) { return a.r->ScreenOrder() < b.r->ScreenOrder(); });
    std::vector<Renderer*> out;
    out.reserve(world.size() + screen.size());
    for (auto& k : world) out.push_back(k.r);
    for (auto& k : screen) out.push_back(k.r);
    return out;
}

void RenderSystem::OnDraw() {
    Display* display = world_.Find<Display>();
    if (world_.Headless() || !display || !display->IsOpen()) return;
    Camera* camera = Camera::Main(world_);
    display->BeginFrame(camera ? camera->background : Color::Black());
    DrawContext context{*display->GetPainter(), *display, camera};
    lastDrawCount_ = 0;
    // The list is built once, before the first Draw, so order changes made while drawing show in
    // the next frame.
    for (Renderer* r : CollectSorted()) {
        world_.Guard(*r, "Draw", [&] { r->Draw(context); });
        ++lastDrawCount_;
    }
    display->EndFrame();
}

}  // namespace engine
