#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsSystem;
class RigidBody;

// A shape in the board plane. It is attached to the nearest enabled body on its
// object or its ancestors; without one it is static, on a body of its own that
// follows its transform. Its layer (the category) is its object's `layer`,
// read again every step; an object whose layer is outside 0..31 collides with
// nothing and no query finds it.
// Sizes and the offset are in the object's local units: the transform's scale
// applies, and changing that scale reshapes the collider at the next step.
class Collider : public Component {
public:
    enum class Shape : uint8_t { Circle, Box, Polygon };

    ~Collider() override;

    Shape GetShape() const { return shape_; }

    // A trigger reports overlaps (trigger enter/exit) and pushes nothing.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    // Restitution: 0 stops dead, 1 bounces back at full speed.
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    // The body this collider moves with; null for a static collider. For a
    // collider that was switched off or is being destroyed, the body it last
    // moved with while that still exists, so an exit can still be traced to it.
    RigidBody* AttachedBody() const;
    // World bounding box of the shape as simulated (zero before the first step
    // or query that placed it).
    void GetBounds(Vec2& min, Vec2& max) const;
    bool OverlapPoint(Vec2 worldPoint) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Collider(Shape shape) : shape_(shape) {}
    // Called by the shapes' setters.
    void ShapeChanged();

private:
    friend class PhysicsSystem;
    friend class RigidBody;
    friend struct Box2DAccess;

    bool Attach();
    void Detach();
    void MarkPending();
    RigidBody* NearestBody() const;
    // Writes this collider's shape, placed in the body's frame, into a Box2D
    // shape of the matching kind; false (reported when asked) for a shape
    // Box2D cannot take.
    bool BuildShape(b2Shape& shape, bool report) const;
    void Reshape();
    void Refilter();
    void PreStep();
    // Every layer outside 0..31 collides with nothing: they share one key.
    static int16_t KeyOfLayer(int layer) {
        return static_cast<int16_t>(layer >= 0 && layer < kLayerCount ? layer : -1);
    }
    void ReadPose(Vec2& position, float& angle) const;
    void PoseInBody(Vec2& position, float& angle) const;

    // Read by every step's check of each collider for a new layer or pose:
    // with the component's owner they share the first cache line. The layer
    // is kept as its key (KeyOfLayer), which fits beside the others.
    int16_t builtLayer_ = 0;
    bool placed_ = false;
    // The transform's change count when the own static body was last placed.
    uint32_t placedPoseChanges_ = 0;
    PhysicsSystem* system_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2Body* ownBody_ = nullptr;          // when static without a body above it
    RigidBody* attachedBody_ = nullptr;  // when attached to a body
    Ref<RigidBody> lastBody_;
    Shape shape_;
    bool trigger_ = false;
    bool pending_ = false;  // waiting for the physics system to attach it
    float friction_ = 0.2f;
    float bounciness_ = 0;
    Vec2 offset_;
    // What the fixture was built from, to notice changes.
    Vec2 builtScale_{1, 1};
    Vec2 builtPosition_;  // pose in the body's frame (colliders below their body)
    float builtAngle_ = 0;
    Vec2 staticPosition_;  // world pose of the own static body
    float staticAngle_ = 0;
    int32_t slot_ = -1;  // index in the physics system's collider list
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : Collider(Shape::Circle), radius_(radius) {}
    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    friend class Collider;
    float radius_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : Collider(Shape::Box), size_(size) {}
    // Full width and height.
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    // Rotation of the box about its centre, in degrees.
    float Angle() const { return angle_; }
    void SetAngle(float degrees);

private:
    friend class Collider;
    Vec2 size_;
    float angle_ = 0;
};

// A convex polygon of up to 8 corners. Points inside the outline are dropped
// with a warning (the convex hull is used); fewer than 3 corners, no area or
// more than 8 corners are reported and leave the collider without a shape.
class PolygonCollider : public Collider {
public:
    PolygonCollider() : Collider(Shape::Polygon) {}
    explicit PolygonCollider(std::vector<Vec2> points)
        : Collider(Shape::Polygon), points_(std::move(points)) {}
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

private:
    friend class Collider;
    std::vector<Vec2> points_;
};

}  // namespace engine
