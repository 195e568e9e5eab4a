#pragma once

#include <cstdint>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

class b2Body;

namespace engine {

class PhysicsSystem;

enum class BodyType { Static, Kinematic, Dynamic };

// A body simulated in the board plane (x, y; rotation about z). Colliders on
// its object and on descendants without a body of their own are attached to
// it. Settings made while the body is disabled are kept and applied when it is
// next enabled.
//
// Dynamic bodies write their pose back to the transform after every physics
// step (z and the tilt out of the plane are left alone); moving the transform
// of a dynamic body teleports it. Kinematic and static bodies follow their
// transform: a kinematic body is given the velocity that brings it to the
// transform's pose within one step, so what it hits bounces off it. A body
// switched to kinematic stops; one switched back to dynamic starts at rest
// unless it was given a velocity.
class RigidBody : public Component {
public:
    RigidBody() = default;
    explicit RigidBody(BodyType type) : type_(type) {}
    ~RigidBody() override;

    BodyType Type() const { return type_; }
    void SetType(BodyType type);
    bool IsKinematic() const { return type_ == BodyType::Kinematic; }
    // Kinematic when true, dynamic when false.
    void SetKinematic(bool kinematic) { SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    float Mass() const { return mass_; }
    void SetMass(float mass);
    float LinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Swept collision against other moving bodies too, for balls fast enough
    // to pass through a peg in one step.
    bool Continuous() const { return continuous_; }
    void SetContinuous(bool continuous);
    // A body that is not simulated keeps its colliders out of every contact and query.
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    bool SleepingAllowed() const { return sleepingAllowed_; }
    void SetSleepingAllowed(bool allowed);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // A force acts over the next physics step; an impulse changes the velocity at once.
    void AddForce(Vec2 force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
    void AddImpulse(Vec2 impulse);
    void AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint);
    void AddTorque(float torque);
    bool IsAwake() const;
    void WakeUp();

    // The simulated pose: world x, y and the angle about z in degrees.
    Vec2 Position() const;
    float Angle() const;

    // True while a simulated body exists (enabled on an active object).
    bool HasBody() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    friend class Collider;
    friend struct Box2DAccess;

    void CreateBody();
    void DestroyBody();
    void UpdateMass();
    void ApplyType();
    void PreStep(float dt);
    void PostStep();
    void ReadTransform(Vec2& position, float& angleRad, float& z) const;
    // ReadTransform, answered from the last read while the world pose has not
    // changed since: static and kinematic bodies check their pose every step.
    void ReadTransformCached(Vec2& position, float& angleRad, float& z);
    void WriteTransform();
    // True when writing the body's pose back would give what the last write gave.
    bool WrittenPoseHolds() const;

    // What a moving body's sync and write-back read every step comes first,
    // next to the component's owner pointer: three cache lines, not four.
    b2Body* body_ = nullptr;
    BodyType type_ = BodyType::Dynamic;
    bool freezeRotation_ = false;
    bool written_ = false;
    bool drivenByTransform_ = false;  // kinematic: moving toward a changed transform this step
    float worldZ_ = 0;
    // The transform's local pose as last read or written, to notice when game code moves it.
    Vec3 syncedLocalPosition_;
    Quat syncedLocalRotation_;
    // What the last write-back started from: the body's pose, its z, and the
    // parent with its change count (the parent's pose was current then).
    Vec2 writtenPosition_;
    float writtenSin_ = 0, writtenCos_ = 1;
    float writtenZ_ = 0;
    uint32_t writtenParentChanges_ = 0;
    const Transform* writtenParent_ = nullptr;
    PhysicsSystem* system_ = nullptr;
    float mass_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    bool continuous_ = false;
    bool simulated_ = true;
    bool sleepingAllowed_ = true;
    // Kept while there is no body, handed to it when it is made.
    Vec2 velocity_;
    float angularVelocity_ = 0;  // radians per second
    Vec2 syncedPosition_;        // world pose of the body at the last sync (kinematic and static)
    float syncedAngle_ = 0;
    // The world pose as last read, and the transform's change count then.
    Vec2 readPosition_;
    float readAngle_ = 0;
    float readZ_ = 0;
    uint32_t readPoseChanges_ = 0;
    bool readValid_ = false;
    int32_t slot_ = -1;  // index in the physics system's body list
};

}  // namespace engine
