/*
 * Checks ray casts, area searches and nearest-target searches over circles and boxes on the z = 0
 * board. Rays are three-dimensional while the colliders lie flat, so many expected distances
 * convert between the two. Typed searches go from a collider to its body and from there to the
 * wanted component, which is why the fixture makes both bodies with a Target and walls without a
 * body. The casts are static calls that take no world, and layer names are global, so the fixture
 * names the ground layer before each test and clears the name afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/camera/CameraStatic.h"
#include "core/camera/CastHelper.h"
#include "engine/input/Input.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

using namespace KivCore;
using engine::LayerBit;
using engine::Vec2;
using engine::Vec3;

namespace casttest {

struct Target : engine::Component {};
// No object here ever carries one, so a search for it must find colliders and still return no
// target.
struct Other : engine::Component {};

}  // namespace casttest

using namespace casttest;

namespace {

constexpr int kTargets = 3;
constexpr int kGround = 7;

class CastHelperTest : public ::testing::Test {
protected:
    // Obstacles are found through the layer's name, not its number, so the name must be in place
    // before a search that checks for them.
    void SetUp() override {
        engine::Layers::SetName(kGround, "Ground");
        CameraStatic::ResetProcessStateForTests();
    }
    // Also runs after a failed assertion, so a test that renames the layer halfway cannot affect
    // the next one.
    void TearDown() override {
        engine::Layers::SetName(kGround, "");
        CameraStatic::ResetProcessStateForTests();
    }
    // A body with a circle and a Target, at (x, y) on the board.
    Target* Body(Vec2 at, float radius = 0.5f, int layer = kTargets) {
        engine::SceneObject* o = world.CreateObject("body");
        o->GetTransform().SetPosition({at.x, at.y, 0});
        o->layer = layer;
        o->AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
        o->AddComponent<engine::CircleCollider>(radius);
        return o->AddComponent<Target>();
    }
    // Has a collider but no rigid body: it can be hit and can block, but leads to no Target even
    // on the target layer.
    engine::Collider* Wall(Vec2 at, Vec2 size, int layer) {
        engine::SceneObject* o = world.CreateObject("wall");
        o->GetTransform().SetPosition({at.x, at.y, 0});
        o->layer = layer;
        return o->AddComponent<engine::BoxCollider>(size);
    }

    engine::World world;
    const uint32_t targetMask = LayerBit(kTargets);
};

}  // namespace

TEST_F(CastHelperTest, RaysInThePlaneHitInOrderWithinRange) {
    Target* near = Body({2, 0});
    Target* far = Body({5, 0});
    engine::RaycastHit hit;
    ASSERT_TRUE(CastHelper::TryRayCast(hit, {0, 0, 0}, {1, 0, 0}, 100, targetMask));
    EXPECT_EQ(hit.body->GetComponent<Target>(), near);
    // Distance is to the surface: centre at 2 less the radius 0.5. A range of 1.4 therefore falls
    // just short.
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    EXPECT_FALSE(CastHelper::TryRayCast(hit, {0, 0, 0}, {1, 0, 0}, 1.4f, targetMask));
    EXPECT_FALSE(CastHelper::TryRayCast(hit, {0, 0, 0}, {1, 0, 0}, 100, LayerBit(kGround)));
    // A zero direction leads nowhere and counts as a miss.
    EXPECT_FALSE(CastHelper::TryRayCast(hit, {0, 0, 0}, {0, 0, 0}, 100, targetMask));

    // A slanted ray keeps its own units: half its length lies in the plane.
    Vec3 slanted = Vec3{1, 0, std::sqrt(3.0f)}.Normalized();
    // The direction normalizes to (0.5, 0, 0.87), so covering the 1.5 units to the circle in the
    // plane takes 3 units of ray. There the ray is still at about z = -2.4: the hit does not
    // depend on reaching the board's height. A range of 2.9 covers only 1.45 in the plane and
    // misses.
    ASSERT_TRUE(CastHelper::TryRayCast(hit, Ray{{0, 0, -5}, slanted}, 100, targetMask));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    EXPECT_FALSE(CastHelper::TryRayCast(hit, Ray{{0, 0, -5}, slanted}, 2.9f, targetMask));

    // Starts with a leftover hit, so a size of 2 below shows that the results replace the list and
    // are not added to it.
    std::vector<engine::RaycastHit> hits{hit};
    ASSERT_TRUE(CastHelper::TryRayCastAll(hits, {0, 0, 0}, {1, 0, 0}, 100, targetMask));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].body->GetComponent<Target>(), near);
    EXPECT_EQ(hits[1].body->GetComponent<Target>(), far);
    EXPECT_FALSE(CastHelper::TryRayCastAll(hits, {0, 0, 0}, {-1, 0, 0}, 100, targetMask));
    EXPECT_TRUE(hits.empty());  // the empty result is still stored
}

TEST_F(CastHelperTest, ThePointersRayHitsWhatLiesUnderThePointer) {
    engine::SceneObject* cam = world.CreateObject("camera");
    cam->GetTransform().SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    Target* under = Body({1, 1});
    Body({3, 1});
    // Aims the pointer by turning a board point into pixels. It lies about 0.22 from the first
    // body's centre, inside its radius of 0.5, and well clear of the second.
    world.Get<engine::Input>().InjectPointerMove(CameraStatic::GetUIPos({1.2f, 1.1f, 0}).XY());
    world.Step(1.0 / 60);

    engine::RaycastHit hit;
    Ray ray = CameraStatic::GetMouseRay();
    // This ray runs straight along z and covers no distance in the plane, so what it hits is
    // whatever covers its x and y, at the distance where it meets the board.
    ASSERT_TRUE(CastHelper::TryRayCast(hit, ray, 100, targetMask));
    EXPECT_EQ(hit.body->GetComponent<Target>(), under);
    EXPECT_NEAR(hit.distance, 9.7f, 1e-3f);  // from the near clip to the board
    EXPECT_FALSE(CastHelper::TryRayCast(hit, ray, 9, targetMask));
    EXPECT_FALSE(CastHelper::TryRayCast(hit, Ray{ray.origin, {0, 0, -1}}, 100, targetMask));  // away from it
}

TEST_F(CastHelperTest, FindAllFillsTheCallersBufferAndTypedTargets) {
    Target* a = Body({0.5f, 0});
    Target* b = Body({-0.5f, 0});
    Body({10, 0});
    Wall({0, 1}, {1, 1}, kTargets);  // no body: no target
    engine::SceneObject* plain = world.CreateObject("plain");
    plain->layer = kTargets;
    plain->AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
    plain->AddComponent<engine::CircleCollider>(0.5f);  // a body without a Target

    ColliderBuffer cols(8);
    EXPECT_TRUE(CastHelper::FindAll(cols, {0, 0, 0}, 1.5f, targetMask, true));
    // Both targets, the wall and the plain body; the body at x = 10 is out of reach. The other
    // four of the eight slots stay empty, so only filled handles are counted.
    EXPECT_EQ(std::count_if(cols.begin(), cols.end(), [](auto& c) { return c.Get() != nullptr; }), 4);

    ColliderBuffer small(1);  // the buffer's length caps the colliders kept
    EXPECT_TRUE(CastHelper::FindAll(small, {0, 0, 0}, 1.5f, targetMask, true));
    EXPECT_NE(small[0].Get(), nullptr);
    // With no slots nothing can be kept, so the search reports failure although colliders are in
    // range.
    ColliderBuffer none;
    EXPECT_FALSE(CastHelper::FindAll(none, {0, 0, 0}, 1.5f, targetMask, true));

    std::vector<Target*> targets;
    // Four colliders give two targets: the wall has no body and the plain body has no Target. Both
    // are skipped without ending the search.
    ASSERT_TRUE(CastHelper::FindAll(targets, cols, 1.5f, targetMask, true));
    EXPECT_EQ(targets.size(), 2u);
    EXPECT_NE(std::find(targets.begin(), targets.end(), a), targets.end());
    EXPECT_NE(std::find(targets.begin(), targets.end(), b), targets.end());

    // Without clearing, the same targets are appended again.
    ASSERT_TRUE(CastHelper::FindAll(targets, cols, 1.5f, targetMask, false));
    EXPECT_EQ(targets.size(), 4u);

    std::vector<Other*> others;
    // The result speaks for targets, not colliders: the buffer fills, but nothing in it has an
    // Other.
    EXPECT_FALSE(CastHelper::FindAll(others, cols, 1.5f, targetMask, true));
    // A search that finds nothing still clears the list when asked to, so old targets do not
    // remain.
    EXPECT_FALSE(CastHelper::FindAll(targets, cols, {20, 20, 0}, 1, targetMask, true));
    EXPECT_TRUE(targets.empty());
}

TEST_F(CastHelperTest, OldBufferSlotsAreVisitedAgainButNeverDangle) {
    Target* a = Body({0, 0});
    Target* b = Body({3, 0});
    ColliderBuffer cols(4);
    std::vector<Target*> targets;
    ASSERT_TRUE(CastHelper::FindAll(targets, cols, {3, 0, 0}, 0.1f, targetMask, true));
    ASSERT_EQ(targets, std::vector<Target*>{b});

    // Without clearing, the old slot 0 (b) is overwritten by a, slot 1 stays empty.
    ASSERT_TRUE(CastHelper::FindAll(targets, cols, {0, 0, 0}, 0.1f, targetMask, false));
    // The b here is left from the first search's list; only a was added. Had slot 0 kept its old
    // collider, b would appear twice.
    EXPECT_EQ(targets, (std::vector<Target*>{b, a}));

    // Puts a second handle to a's collider past the slot that the next search fills. The walk over
    // old slots then meets it after a is gone, and must find it empty.
    cols[2] = cols[0];
    world.Destroy(&a->Owner());
    world.FlushDestroyed();
    // The list is emptied by hand because the next call is told not to clear, and clearing there
    // would leave no old slots to test.
    targets.clear();
    ASSERT_TRUE(CastHelper::FindAll(targets, cols, {3, 0, 0}, 0.1f, targetMask, false));
    EXPECT_EQ(targets, std::vector<Target*>{b});  // the destroyed collider's old slot reads empty
    EXPECT_EQ(cols[2].Get(), nullptr);
}

TEST_F(CastHelperTest, FindAllCheckObstacleDropsTargetsBehindGround) {
    Target* open = Body({0, 3});
    Target* hidden = Body({3, 0});
    // Covers x from 1.3 to 1.7 and y from -2 to 2, so it cuts the line from the origin to (3, 0)
    // but not the one to (0, 3).
    Wall({1.5f, 0}, {0.4f, 4}, kGround);
    ColliderBuffer cols(8);
    std::vector<Target*> targets;
    ASSERT_TRUE(CastHelper::FindAllCheckObstacle(targets, cols, 5, targetMask));
    EXPECT_EQ(targets, std::vector<Target*>{open});

    // Only "Ground" blocks; without that layer nothing is removed.
    engine::Layers::SetName(kGround, "");
    EXPECT_EQ(CastHelper::BlockLayers(), 0u);
    ASSERT_TRUE(CastHelper::FindAllCheckObstacle(targets, cols, 5, targetMask));
    EXPECT_EQ(targets.size(), 2u);
    EXPECT_NE(std::find(targets.begin(), targets.end(), hidden), targets.end());

    engine::Layers::SetName(kGround, "Ground");
    // Lies across the way to (0, 3) while the first wall still hides (3, 0). With every target
    // dropped the search must report failure, even though colliders were in range.
    Wall({0, 1.5f}, {4, 0.4f}, kGround);
    EXPECT_FALSE(CastHelper::FindAllCheckObstacle(targets, cols, 5, targetMask));
}

TEST_F(CastHelperTest, FindNearestPicksTheClosestBodyAndTheFirstOfEqualOnes) {
    Target* close = Body({1, 0});
    Body({-2, 0});
    Target* result = close;
    EXPECT_TRUE(CastHelper::FindNearest(result, 5, targetMask));
    EXPECT_EQ(result, close);
    // From here the body at (-2, 0) is about 0.2 away and the other 2.8. The pointer goes in
    // holding the old answer and must be replaced.
    EXPECT_TRUE(CastHelper::FindNearest(result, {-1.8f, 0.1f, 0}, 5, targetMask));
    EXPECT_NE(result, close);
    EXPECT_FALSE(CastHelper::FindNearest(result, {20, 20, 0}, 1, targetMask));
    // A failed search sets the pointer to null, so a caller cannot go on using the previous
    // target.
    EXPECT_EQ(result, nullptr);

    // Two bodies at the same distance: the engine's first hit wins.
    engine::World other;
    engine::SceneObject* first = other.CreateObject("first");
    first->GetTransform().SetPosition({0, 1, 0});
    first->layer = kTargets;
    first->AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
    first->AddComponent<engine::CircleCollider>(0.5f);
    engine::SceneObject* second = other.CreateObject("second");
    second->GetTransform().SetPosition({0, -1, 0});
    second->layer = kTargets;
    second->AddComponent<engine::RigidBody>(engine::BodyType::Kinematic);
    second->AddComponent<engine::CircleCollider>(0.5f);
    Target* t1 = first->AddComponent<Target>();
    Target* t2 = second->AddComponent<Target>();
    std::vector<engine::RaycastHit> hits;
    // The winner of the tie is read from the engine's own hit order instead of being assumed from
    // the order of creation. The count of 2 makes sure that both bodies really compete.
    ASSERT_EQ(CastHelper::SphereCastAll(hits, {0, 0, -1}, 2, {0, 0, 1}, INFINITY, targetMask), 2);
    Target* expected = hits[0].body->GetComponent<Target>();
    ASSERT_TRUE(CastHelper::FindNearest(result, 2, targetMask));
    EXPECT_EQ(result, expected);
    EXPECT_TRUE(result == t1 || result == t2);
}

TEST_F(CastHelperTest, FindNearestIgnoresCollidersWithoutABody) {
    // Covers the search centre, so it is the closest collider there could be; it must still not be
    // taken for a target.
    Wall({0, 0}, {1, 1}, kTargets);
    Target* result = nullptr;
    EXPECT_FALSE(CastHelper::FindNearest(result, 3, targetMask));
    EXPECT_EQ(result, nullptr);
}

TEST_F(CastHelperTest, FindNearestDirectionSweepsFromTheOrigin) {
    Target* right = Body({4, 0});
    Target* farRight = Body({7, 0});
    Body({-3, 0});
    Target* result = nullptr;
    // The body at (-3, 0) is nearer to the origin but lies behind the sweep, so the one at 4 wins.
    ASSERT_TRUE(CastHelper::FindNearestDirection(result, {1, 0, 0}, 10, 0.5f, targetMask));
    EXPECT_EQ(result, right);
    // A circle of radius 0.4 touches the body at 4 after 4 - 0.5 - 0.4 = 3.1 units, just beyond
    // the range of 3, and the pointer is reset to null.
    EXPECT_FALSE(CastHelper::FindNearestDirection(result, {1, 0, 0}, 3, 0.4f, targetMask));
    EXPECT_EQ(result, nullptr);
    EXPECT_FALSE(CastHelper::FindNearestDirection(result, {0, 1, 0}, 10, 0.5f, targetMask));
    // Not flushed: the sweep must pass over an object as soon as it is marked for destruction and
    // go on to the next one.
    world.Destroy(&right->Owner());
    ASSERT_TRUE(CastHelper::FindNearestDirection(result, {1, 0, 0}, 10, 0.5f, targetMask));
    EXPECT_EQ(result, farRight);
}
