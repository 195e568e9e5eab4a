#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A fading ribbon behind a moving object: points are dropped where the object
// was, and each fades out over `lifetime` seconds of scaled time. Points are
// taken when the trail is drawn, so a world that draws nothing (headless play,
// simulations) pays nothing for its trails.
class TrailRenderer : public Renderer {
public:
    float lifetime = 0.3f;
    float startWidth = 0.2f;  // world units, at the object
    float endWidth = 0.0f;    // at the oldest point
    float minVertexDistance = 0.05f;
    bool emitting = true;
    float endAlpha = 0;  // the colour's alpha is faded to this at the oldest point

    // Forget every point (a pooled object jumping to its next start).
    void Clear();
    size_t PointCount() const { return count_; }

    // Drops the points older than `lifetime` and adds the object's position
    // when it is far enough from the last point; Draw does this first.
    void Sample(double now);

    void OnEnable() override;
    void Draw(DrawContext& context) override;

private:
    struct Point {
        Vec2 position;
        double time;
    };
    // A ring over one buffer: a trail keeps a handful of points and drops the
    // oldest every frame, which a deque would pay for in block allocations.
    const Point& At(size_t i) const { return ring_[(head_ + i) % ring_.size()]; }
    void Push(Point point);

    std::vector<Point> ring_;
    size_t head_ = 0;
    size_t count_ = 0;
};

}  // namespace engine
