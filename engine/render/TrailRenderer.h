#pragma once

#include <deque>

#include "engine/render/Renderer.h"

namespace engine {

// A fading ribbon behind a moving object: points are dropped where the object
// was, and each fades out over `lifetime` seconds of scaled time.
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
    size_t PointCount() const { return points_.size(); }

    void OnEnable() override;
    void OnLateFrame() override;
    void Draw(DrawContext& context) override;

private:
    struct Point {
        Vec2 position;
        double time;
    };
    std::deque<Point> points_;
};

}  // namespace engine
