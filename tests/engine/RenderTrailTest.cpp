#include <gtest/gtest.h>

#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"

namespace {

using engine::TrailRenderer;
using engine::World;

// A trail keeps the points of its last `lifetime` seconds, through many turns
// of its buffer, and forgets them once the object stops emitting. Drawing
// samples it once a frame; here the test does.
TEST(TrailRendererTest, KeepsTheLastLifetimeOfPointsAndDropsTheOldest) {
    World world;
    engine::SceneObject* ball = world.CreateObject("ball");
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->lifetime = 0.55f;
    trail->minVertexDistance = 0.01f;
    const double frame = 0.1;
    for (int f = 1; f <= 40; ++f) {
        ball->GetTransform().SetLocalPosition({0.1f * static_cast<float>(f), 0, 0});
        world.Step(frame);
        trail->Sample(world.GetTime().Now());
    }
    // Points of the last 0.55 s: this frame's and the five before it.
    EXPECT_EQ(trail->PointCount(), 6u);

    ball->GetTransform().SetLocalPosition({4.05f, 0, 0});
    trail->minVertexDistance = 1.0f;
    world.Step(frame);
    trail->Sample(world.GetTime().Now());
    EXPECT_EQ(trail->PointCount(), 5u) << "a point too close to the last is not added";

    trail->emitting = false;
    for (int f = 0; f < 6; ++f) {
        world.Step(frame);
        trail->Sample(world.GetTime().Now());
    }
    EXPECT_EQ(trail->PointCount(), 0u);
}

}  // namespace
