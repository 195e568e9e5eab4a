/*
 * Asks the physics system what lies at a point, in a circle, along a ray or in the path of a
 * moving circle. The fixture builds the same row of three shapes for each test, and no test steps
 * the world, so the queries themselves must see shapes that were just created, switched off or
 * made triggers. Distances in the checks follow from the edges of the shapes: the peg ends at x
 * 0.5, the block spans 2.5 to 3.5 and the trigger starts at 5.5.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/physics/PhysicsSystem.h"

using namespace engine;

namespace {

// A row of shapes along x, one per layer, queried without stepping.
class PhysicsQueryTest : public ::testing::Test {
protected:
    World world;
    // Must stay below world, because members are initialised in the order they are declared.
    PhysicsSystem& physics = world.Get<PhysicsSystem>();
    Collider* peg = nullptr;      // circle r 0.5 at (0, 0), layer 1
    Collider* block = nullptr;    // box 1x1 at (3, 0), layer 2, with a body
    Collider* trigger = nullptr;  // trigger box 1x1 at (6, 0), layer 3
    RigidBody* blockBody = nullptr;

    void SetUp() override {
        peg = Make("peg", {0, 0}, 1)->AddComponent<CircleCollider>(0.5f);
        SceneObject* b = Make("block", {3, 0}, 2);
        // This body is what hit.body reports for the block; the peg has none, so its hits report
        // null.
        blockBody = b->AddComponent<RigidBody>(BodyType::Kinematic);
        block = b->AddComponent<BoxCollider>();
        trigger = Make("trigger", {6, 0}, 3)->AddComponent<BoxCollider>();
        trigger->SetTrigger(true);
    }
    SceneObject* Make(const char* name, Vec2 at, int layer) {
        SceneObject* o = world.CreateObject(name);
        o->GetTransform().SetPosition({at.x, at.y, 5});  // z plays no part
        o->layer = layer;
        return o;
    }
};

TEST_F(PhysicsQueryTest, PointQueriesHonourMasksAndTriggers) {
    // 0.3 in both directions is 0.18 squared, under the radius squared of 0.25; 0.4 gives 0.32 and
    // misses.
    EXPECT_EQ(physics.OverlapPoint({0.3f, 0.3f}), peg);
    EXPECT_EQ(physics.OverlapPoint({0.4f, 0.4f}), nullptr);  // outside the circle, inside its box
    EXPECT_EQ(physics.OverlapPoint({0, 0}, LayerBit(2)), nullptr);
    EXPECT_EQ(physics.OverlapPoint({3, 0}, LayerBit(2)), block);
    EXPECT_EQ(physics.OverlapPoint({6, 0}), trigger);
    physics.SetQueriesHitTriggers(false);
    EXPECT_EQ(physics.OverlapPoint({6, 0}), nullptr);
    physics.SetQueriesHitTriggers(true);

    std::vector<Collider*> out{peg};  // cleared first
    SceneObject* over = Make("over", {0, 0}, 4);
    Collider* overlapping = over->AddComponent<CircleCollider>(0.3f);
    EXPECT_EQ(physics.OverlapPointAll({0, 0}, out), 2);
    EXPECT_NE(std::find(out.begin(), out.end(), overlapping), out.end());
    EXPECT_EQ(physics.OverlapPointAll({0, 0}, out, LayerBit(4)), 1);
    EXPECT_EQ(out[0], overlapping);
    // An inactive object drops out of the results at once, without a step.
    over->SetActive(false);
    EXPECT_EQ(physics.OverlapPointAll({0, 0}, out), 1);
}

TEST_F(PhysicsQueryTest, CircleQueriesFindAllAndTheNearest) {
    std::vector<Collider*> out;
    // Both near edges are 1.0 away from x 1.5, so a radius of 1.1 reaches them and 0.9 does not.
    EXPECT_EQ(physics.OverlapCircleAll({1.5f, 0}, 1.1f, out), 2);  // reaches peg and block
    EXPECT_EQ(physics.OverlapCircleAll({1.5f, 0}, 0.9f, out), 0);
    EXPECT_EQ(physics.OverlapCircleAll({1.5f, 0}, 1.1f, out, LayerBit(1) | LayerBit(3)), 1);
    EXPECT_EQ(out[0], peg);
    // From 1.4 the peg's edge is 0.9 away and the block's 1.1, both within reach; from 1.6 it is
    // the other way round.
    EXPECT_EQ(physics.OverlapCircleNearest({1.4f, 0}, 1.2f), peg);
    EXPECT_EQ(physics.OverlapCircleNearest({1.6f, 0}, 1.2f), block);
    EXPECT_EQ(physics.OverlapCircleNearest({1.6f, 0}, 1.2f, LayerBit(1)), peg);
    EXPECT_EQ(physics.OverlapCircleNearest({20, 0}, 1), nullptr);
}

TEST_F(PhysicsQueryTest, RaycastsReturnTheFirstOrEveryHitNearestFirst) {
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({-2, 0}, {1, 0}, INFINITY, hit));
    EXPECT_EQ(hit.collider, peg);
    EXPECT_EQ(hit.body, nullptr);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-4);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4);
    // The peg's edge is 1.5 away, just beyond this ray's end.
    EXPECT_FALSE(physics.Raycast({-2, 0}, {1, 0}, 1.4f, hit));
    EXPECT_FALSE(physics.Raycast({-2, 0}, {0, 0}, 10, hit));  // no direction, no ray

    // The direction has length 2, yet the distance is 4.5, from -2 to 2.5: it is measured in world
    // units, not in multiples of the direction.
    ASSERT_TRUE(physics.Raycast({-2, 0}, {2, 0}, 100, hit, LayerBit(2)));
    EXPECT_EQ(hit.collider, block);
    EXPECT_EQ(hit.body, blockBody);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4);

    std::vector<RaycastHit> hits;
    ASSERT_EQ(physics.RaycastAll({10, 0}, {-1, 0}, 100, hits), 3);
    EXPECT_EQ(hits[0].collider, trigger);
    EXPECT_EQ(hits[1].collider, block);
    EXPECT_EQ(hits[2].collider, peg);
    EXPECT_EQ(physics.RaycastAll({0, 0}, {1, 0}, 100, hits, LayerBit(1)), 0);  // starts inside the peg
    // The inverted mask takes all layers but the trigger's.
    EXPECT_EQ(physics.RaycastAll({10, 0}, {-1, 0}, 100, hits, ~LayerBit(3)), 2);
}

TEST_F(PhysicsQueryTest, CircleCastsSweepAndReportStartingOverlaps) {
    RaycastHit hit;
    // The circles touch when their centres are 0.5 + 0.5 apart, so the centre moves from y 3 to 1,
    // a distance of 2.
    ASSERT_TRUE(physics.CircleCast({0, 3}, 0.5f, {0, -1}, 10, hit));
    EXPECT_EQ(hit.collider, peg);
    EXPECT_NEAR(hit.distance, 2, 0.02f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3);
    EXPECT_NEAR(hit.point.y, 0.5f, 0.02f);

    std::vector<RaycastHit> hits;
    EXPECT_EQ(physics.CircleCastAll({3, 0.2f}, 0.3f, {1, 0}, 10, hits), 2);
    EXPECT_EQ(hits[0].collider, block);  // already overlapping: distance 0
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].collider, trigger);
    // The moving circle's front starts at 3.3 and meets the trigger at 5.5, hence 2.2; the cast of
    // length 1 below stops before it.
    EXPECT_NEAR(hits[1].distance, 2.2f, 0.02f);
    EXPECT_EQ(physics.CircleCastAll({3, 0.2f}, 0.3f, {1, 0}, 1, hits), 1);
}

TEST_F(PhysicsQueryTest, LayerNamesMakeMasks) {
    Layers::SetName(8, "Slots");
    Layers::SetName(9, "Shooters");
    EXPECT_EQ(Layers::FromName("Slots"), 8);
    EXPECT_EQ(Layers::FromName("Ground"), -1);
    EXPECT_EQ(Layers::Name(9), "Shooters");
    EXPECT_EQ(Layers::Name(40), "");
    // "Ground" has no layer and adds no bit to the mask.
    EXPECT_EQ(Layers::Mask({"Slots", "Shooters", "Ground"}), LayerBit(8) | LayerBit(9));
    // Layers outside 0 to 31 give an empty mask; shifting a 32-bit value by such an amount would
    // be undefined.
    EXPECT_EQ(LayerBit(32), 0u);
    EXPECT_EQ(LayerBit(-1), 0u);
}

}  // namespace
