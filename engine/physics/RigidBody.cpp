#include "engine/physics/RigidBody.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
using namespace physics_detail;

namespace {

// A kinematic body asked to follow its transform farther than this in one step
// is placed there instead: a tween that far is a teleport, and a velocity that
// large would fling whatever it touched.
constexpr float kTeleportDistance = 1.0f;

b2BodyType ToB2(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

// Transform::Parent without its call: asked twice for every body written back.
const Transform* ParentOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

}  // namespace

RigidBody::~RigidBody() {
    if (body_) DestroyBody();
    if (system_) system_->ForgetBody(*this);
}

void RigidBody::OnEnable() {
    system_ = &GetWorld().Get<PhysicsSystem>();
    CreateBody();
}

void RigidBody::OnDisable() {
    if (body_) DestroyBody();
}

void RigidBody::ReadTransform(Vec2& position, float& angle, float& z) const {
    const Transform& t = Owner().GetTransform();
    Vec3 p = t.Position();
    position = p.XY();
    z = p.z;
    angle = AngleZ(t.Rotation());
}

// Reading composes the pose, so an unchanged count afterwards means the pose
// read then still holds (counts only move forward).
void RigidBody::ReadTransformCached(Vec2& position, float& angle, float& z) {
    const Transform& t = Owner().GetTransform();
    if (!readValid_ || t.PoseChanges() != readPoseChanges_) {
        ReadTransform(readPosition_, readAngle_, readZ_);
        readPoseChanges_ = t.PoseChanges();
        readValid_ = true;
    }
    position = readPosition_;
    angle = readAngle_;
    z = readZ_;
}

void RigidBody::CreateBody() {
    b2World& world = *system_->world_;
    if (world.IsLocked()) {
        Log::Error("a rigid body of '" + Owner().Name() + "' was enabled during the physics step");
        return;
    }
    Vec2 position;
    float angle = 0;
    ReadTransform(position, angle, worldZ_);

    b2BodyDef def;
    def.type = engine::ToB2(type_);
    def.position = physics_detail::ToB2(position);
    def.angle = angle;
    def.linearVelocity = physics_detail::ToB2(velocity_);
    def.angularVelocity = angularVelocity_;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    def.bullet = continuous_;
    def.enabled = simulated_;
    def.allowSleep = sleepingAllowed_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world.CreateBody(&def);
    UpdateMass();

    const Transform& t = GetTransform();
    syncedLocalPosition_ = t.LocalPosition();
    syncedLocalRotation_ = t.LocalRotation();
    syncedPosition_ = position;
    syncedAngle_ = angle;
    drivenByTransform_ = false;
    written_ = false;
    system_->AddBody(*this);

    // Colliders below that were static, or on a body farther up, now move with this one.
    auto& below = system_->scratchColliders_;
    below.clear();
    Owner().GetComponentsInChildren(below);
    for (Collider* c : below)
        if (c->fixture_ && c->attachedBody_ != this && c->NearestBody() == this) {
            c->Detach();
            c->MarkPending();
        }
}

void RigidBody::DestroyBody() {
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
        if (!c) continue;
        c->fixture_ = nullptr;
        c->attachedBody_ = nullptr;
        system_->RemoveCollider(*c);
        // They find the next body up, or become static, at the next sync.
        if (c->IsActiveAndEnabled()) c->MarkPending();
    }
    // Destroying the body reports the end of its contacts while the colliders
    // above still point at it, so exits name this body.
    system_->world_->DestroyBody(body_);
    body_ = nullptr;
    system_->RemoveBody(*this);
    velocity_ = {};
    angularVelocity_ = 0;
    drivenByTransform_ = false;
}

void RigidBody::UpdateMass() {
    if (!body_ || type_ != BodyType::Dynamic) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    if (md.mass > 1e-9f) {
        // Colliders give the shape of the mass; the body's own mass its amount.
        md.I *= mass_ / md.mass;
        md.mass = mass_;
    } else {
        md.mass = mass_;
        md.center.SetZero();
        md.I = 0.125f * mass_;  // a disc of radius 0.5
    }
    body_->SetMassData(&md);
}

void RigidBody::SetType(BodyType type) {
    if (type == type_) return;
    BodyType old = type_;
    type_ = type;
    if (!body_) return;
    // A velocity that only carried a kinematic body to its transform is not a
    // motion the now dynamic body should keep; and a body made kinematic stops
    // where it is until it is moved or given a velocity.
    bool dropVelocity = (old == BodyType::Kinematic && drivenByTransform_) || type == BodyType::Kinematic;
    body_->SetType(engine::ToB2(type));
    if (dropVelocity) {
        body_->SetLinearVelocity({0, 0});
        body_->SetAngularVelocity(0);
    }
    drivenByTransform_ = false;
    UpdateMass();
    body_->SetAwake(true);
    const Transform& t = GetTransform();
    syncedLocalPosition_ = t.LocalPosition();
    syncedLocalRotation_ = t.LocalRotation();
    syncedPosition_ = FromB2(body_->GetPosition());
    syncedAngle_ = body_->GetAngle();
    written_ = false;
}

void RigidBody::SetMass(float mass) {
    if (!(mass > 0)) {
        Log::Warning("rigid body of '" + Owner().Name() + "': mass must be positive; " +
                     std::to_string(mass) + " is raised to 0.0001");
        mass = 0.0001f;
    }
    mass_ = mass;
    UpdateMass();
}

void RigidBody::SetLinearDrag(float drag) {
    linearDrag_ = std::max(0.0f, drag);
    if (body_) body_->SetLinearDamping(linearDrag_);
}

void RigidBody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void RigidBody::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void RigidBody::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    written_ = false;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    UpdateMass();
}

void RigidBody::SetContinuous(bool continuous) {
    continuous_ = continuous;
    if (body_) body_->SetBullet(continuous);
}

void RigidBody::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated);
}

void RigidBody::SetSleepingAllowed(bool allowed) {
    sleepingAllowed_ = allowed;
    if (body_) body_->SetSleepingAllowed(allowed);
}

Vec2 RigidBody::Velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void RigidBody::SetVelocity(Vec2 velocity) {
    drivenByTransform_ = false;
    if (body_)
        body_->SetLinearVelocity(physics_detail::ToB2(velocity));
    else
        velocity_ = velocity;
}

float RigidBody::AngularVelocity() const {
    return (body_ ? body_->GetAngularVelocity() : angularVelocity_) * kRadToDeg;
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    drivenByTransform_ = false;
    float w = degreesPerSecond * kDegToRad;
    if (body_)
        body_->SetAngularVelocity(w);
    else
        angularVelocity_ = w;
}

void RigidBody::AddForce(Vec2 force) {
    if (body_) body_->ApplyForceToCenter(physics_detail::ToB2(force), true);
}

void RigidBody::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
    if (body_) body_->ApplyForce(physics_detail::ToB2(force), physics_detail::ToB2(worldPoint), true);
}

void RigidBody::AddImpulse(Vec2 impulse) {
    if (body_)
        body_->ApplyLinearImpulseToCenter(physics_detail::ToB2(impulse), true);
    else if (type_ == BodyType::Dynamic)
        velocity_ += impulse / mass_;
}

void RigidBody::AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint) {
    if (body_)
        body_->ApplyLinearImpulse(physics_detail::ToB2(impulse), physics_detail::ToB2(worldPoint), true);
    else
        AddImpulse(impulse);
}

void RigidBody::AddTorque(float torque) {
    if (body_) body_->ApplyTorque(torque, true);
}

bool RigidBody::IsAwake() const {
    return body_ && body_->IsAwake();
}

void RigidBody::WakeUp() {
    if (body_) body_->SetAwake(true);
}

Vec2 RigidBody::Position() const {
    return body_ ? FromB2(body_->GetPosition()) : GetTransform().Position().XY();
}

float RigidBody::Angle() const {
    return (body_ ? body_->GetAngle() : AngleZ(GetTransform().Rotation())) * kRadToDeg;
}

void RigidBody::PreStep(float dt) {
    const Transform& t = Owner().GetTransform();
    if (type_ == BodyType::Dynamic) {
        // Only game code changes a dynamic body's local pose between steps.
        if (t.LocalPosition() == syncedLocalPosition_ && t.LocalRotation() == syncedLocalRotation_) return;
        Vec2 p;
        float a = 0;
        ReadTransform(p, a, worldZ_);
        body_->SetTransform(physics_detail::ToB2(p), a);
        body_->SetAwake(true);
        syncedLocalPosition_ = t.LocalPosition();
        syncedLocalRotation_ = t.LocalRotation();
        written_ = false;
        return;
    }

    Vec2 p;
    float a = 0;
    ReadTransformCached(p, a, worldZ_);
    if (p == syncedPosition_ && a == syncedAngle_) {
        if (drivenByTransform_) {
            body_->SetLinearVelocity({0, 0});
            body_->SetAngularVelocity(0);
            drivenByTransform_ = false;
        }
        return;
    }
    syncedPosition_ = p;
    syncedAngle_ = a;
    if (type_ == BodyType::Static) {
        body_->SetTransform(physics_detail::ToB2(p), a);
        return;
    }
    Vec2 from = FromB2(body_->GetPosition());
    if ((p - from).Length() > kTeleportDistance || dt <= 0) {
        body_->SetTransform(physics_detail::ToB2(p), a);
        body_->SetLinearVelocity({0, 0});
        body_->SetAngularVelocity(0);
        drivenByTransform_ = false;
        return;
    }
    float turn = std::remainder(a - body_->GetAngle(), 2.0f * kPi);
    body_->SetLinearVelocity(physics_detail::ToB2((p - from) / dt));
    body_->SetAngularVelocity(turn / dt);
    body_->SetAwake(true);
    drivenByTransform_ = true;
}

bool RigidBody::WrittenPoseHolds() const {
    if (!written_) return false;
    const b2Transform& xf = body_->GetTransform();
    const Transform& t = Owner().GetTransform();
    const Transform* parent = ParentOf(Owner());
    return xf.p.x == writtenPosition_.x && xf.p.y == writtenPosition_.y && xf.q.s == writtenSin_ &&
           xf.q.c == writtenCos_ && worldZ_ == writtenZ_ && parent == writtenParent_ &&
           (!parent || parent->PoseChanges() == writtenParentChanges_) &&
           t.LocalPosition() == syncedLocalPosition_ && t.LocalRotation() == syncedLocalRotation_;
}

// A body at rest but awake, under a parent that did not move, would write the
// very local pose it wrote last time; leaving it keeps its children's poses too.
void RigidBody::WriteTransform() {
    if (WrittenPoseHolds()) return;
    const b2Transform& xf = body_->GetTransform();
    Transform& t = Owner().GetTransform();
    Vec3 p{xf.p.x, xf.p.y, worldZ_};
    if (freezeRotation_)
        t.SetPosition(p);
    else
        t.SetPositionAndRotation(p, RotationZ(xf.q));
    syncedLocalPosition_ = t.LocalPosition();
    syncedLocalRotation_ = t.LocalRotation();
    // Writing read the parent's pose, so its count now names that pose.
    const Transform* parent = ParentOf(Owner());
    writtenPosition_ = FromB2(xf.p);
    writtenSin_ = xf.q.s;
    writtenCos_ = xf.q.c;
    writtenZ_ = worldZ_;
    writtenParent_ = parent;
    writtenParentChanges_ = parent ? parent->PoseChanges() : 0;
    written_ = true;
}

void RigidBody::PostStep() {
    if (type_ == BodyType::Dynamic) {
        if (body_->IsAwake()) WriteTransform();
        return;
    }
    if (type_ != BodyType::Kinematic || drivenByTransform_ || !body_->IsAwake()) return;
    b2Vec2 v = body_->GetLinearVelocity();
    if (v.x == 0 && v.y == 0 && body_->GetAngularVelocity() == 0) return;
    WriteTransform();
    // Read back what the transform now says, so the next step does not take
    // rounding through the parents for a move.
    float z = 0;
    ReadTransformCached(syncedPosition_, syncedAngle_, z);
}

}  // namespace engine
