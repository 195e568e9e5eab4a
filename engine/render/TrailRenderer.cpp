/*
 * Records where an object has been in a ring buffer and draws the recent path as a tapering,
 * fading ribbon. Draw first calls Sample to drop expired points and record the current one, then
 * projects the points and widens them into triangles. Points run from oldest to newest throughout,
 * which both expiry and the ribbon's order depend on.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

void TrailRenderer::Clear() {
    head_ = count_ = 0;
}

void TrailRenderer::OnEnable() {
    Clear();
}

void TrailRenderer::Push(Point point) {
    // Also true for the first point, when the ring has no slots and the modulo below would divide
    // by zero. Growth copies the points in logical order, so the oldest moves to slot 0.
    if (count_ == ring_.size()) {
        std::vector<Point> grown(std::max<size_t>(8, ring_.size() * 2));
        for (size_t i = 0; i < count_; ++i) grown[i] = At(i);
        ring_.swap(grown);
        head_ = 0;
    }
    // With head 6 and 4 points in a ring of 8, the new point goes to slot 2.
    ring_[(head_ + count_) % ring_.size()] = point;
    ++count_;
}

void TrailRenderer::Sample(double now) {
    while (count_ > 0 && now - ring_[head_].time > lifetime) {
        head_ = (head_ + 1) % ring_.size();
        --count_;
    }
    // Expiry has already run, so a trail that stops emitting still fades away.
    if (!emitting) return;
    Vec2 p = GetTransform().Position().XY();
    if (count_ == 0 || Vec2::Distance(At(count_ - 1).position, p) >= minVertexDistance) Push({p, now});
}

void TrailRenderer::Draw(DrawContext& context) {
    double now = GetWorld().GetTime().Now();
    Sample(now);
    // Returning on a lifetime of zero also protects the division by it below.
    if (!context.camera || lifetime <= 0 || context.display.Quality() != DrawQuality::High) return;
    std::vector<Point> pts;
    pts.reserve(count_ + 1);
    for (size_t i = 0; i < count_; ++i) pts.push_back(At(i));
    if (emitting) {
        Vec2 head = GetTransform().Position().XY();
        // The ribbon reaches the object even between recorded points.
        if (pts.empty() || Vec2::Distance(pts.back().position, head) > 1e-4f) pts.push_back({head, now});
    }
    if (pts.size() < 2) return;
    const Camera& cam = *context.camera;
    float ppu = cam.PixelsPerUnit();
    std::vector<Vec2> screen(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) screen[i] = cam.WorldToScreen(Vec3(pts[i].position)).XY();
    std::vector<Vec2> left(pts.size()), right(pts.size());
    std::vector<Color> colors(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        Vec2 a = screen[i > 0 ? i - 1 : i], b = screen[i + 1 < pts.size() ? i + 1 : i];
        Vec2 d = (b - a).Normalized();
        Vec2 n{-d.y, d.x};
        float age = static_cast<float>(std::clamp((now - pts[i].time) / lifetime, 0.0, 1.0));
        // Half the width goes to either side: tapering from 0.2 to 0 at 100 pixels per unit, a
        // point of age 0.5 gets 5 pixels each way.
        float w = (startWidth + (endWidth - startWidth) * age) * ppu * 0.5f;
        left[i] = screen[i] + n * w;
        right[i] = screen[i] - n * w;
        Color c = color_;
        c.a = color_.a * (1 + (endAlpha - 1) * age);
        colors[i] = c;
    }
    std::vector<Vec2> tris;
    std::vector<Color> cols;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        tris.insert(tris.end(), {left[i], right[i], left[i + 1], left[i + 1], right[i], right[i + 1]});
        cols.insert(cols.end(),
                    {colors[i], colors[i], colors[i + 1], colors[i + 1], colors[i], colors[i + 1]});
    }
    context.painter.FillTriangles(tris, cols);
}

}  // namespace engine
