/*
 * Gives a scene object's collider its counterpart in Box2D and keeps the two in step. Enabling
 * only queues the collider; Attach builds the fixture, on the nearest rigid body at or above the
 * object or else on a static body of its own. From then on PreStep carries over changes of layer,
 * pose and scale, found by comparing with the values the fixture was built from, while the setters
 * act on the live fixture. Box2D objects may not be created or destroyed while the world is locked
 * during a step.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/physics/Box2DMath.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
using namespace physics_detail;

namespace {

// Scaled sizes are kept above these so a collider scaled to nothing (an item
// tweened out of view) stays a valid, tiny shape rather than a broken one.
constexpr float kMinExtent = 0.001f;
constexpr float kMinPolygonScale = 0.01f;

// Positive when b lies to the left of the line from o to a: (0,0), (1,0), (1,1) gives 1. Zero
// means the three are in line.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull, counter-clockwise, without collinear points.
std::vector<Vec2> ConvexHull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return p;
    std::vector<Vec2> hull(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    // The upper edge, back from right to left; t keeps this pass from removing points of the lower
    // edge.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], p[i - 1]) <= 0) --k;
        hull[k++] = p[i - 1];
    }
    // The second pass ends on the starting point again, so the last entry is dropped. Points all
    // in one line leave two, which BuildShape refuses.
    hull.resize(k - 1);
    return hull;
}

// Shoelace sum: positive for the counter-clockwise order ConvexHull gives.
float Area(const std::vector<Vec2>& hull) {
    float a = 0;
    for (size_t i = 0; i < hull.size(); ++i) {
        Vec2 p = hull[i], q = hull[(i + 1) % hull.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return 0.5f * a;
}

// Keeps a newly read pose; true when it differs from the one kept before.
bool StorePose(Vec2& keptPosition, float& keptAngle, Vec2 position, float angle) {
    if (position == keptPosition && angle == keptAngle) return false;
    keptPosition = position;
    keptAngle = angle;
    return true;
}

}  // namespace

// system_ is null when the collider was never enabled. Otherwise it leaves the queue too, so that
// no pointer to it stays there.
Collider::~Collider() {
    if (system_) {
        if (fixture_ || ownBody_) Detach();
        system_->RemovePending(*this);
        system_->ForgetCollider(*this);
    }
}

void Collider::OnEnable() {
    system_ = &GetWorld().Get<PhysicsSystem>();
    MarkPending();
}

void Collider::OnDisable() {
    if (!system_) return;
    system_->RemovePending(*this);
    Detach();
}

void Collider::MarkPending() {
    if (pending_) return;
    pending_ = true;
    system_->AddPending(*this);
}

// Starts at the owner itself. A rigid body without a Box2D body is passed over, so one further up
// can take the collider.
RigidBody* Collider::NearestBody() const {
    for (const SceneObject* o = &Owner(); o; o = o->Parent())
        for (auto& c : o->Components())
            if (auto* rb = dynamic_cast<RigidBody*>(c.get()); rb && rb->body_) return rb;
    return nullptr;
}

// The body recorded at build time while a fixture exists, a fresh search while enabled but not
// built, and otherwise the last body, so the answer survives disabling.
RigidBody* Collider::AttachedBody() const {
    if (fixture_) return attachedBody_;
    return IsActiveAndEnabled() ? NearestBody() : lastBody_.Get();
}

void Collider::ReadPose(Vec2& position, float& angle) const {
    const Transform& t = Owner().GetTransform();
    position = t.Position().XY();
    angle = AngleZ(t.Rotation());
}

// The collider's pose in the body's own frame; attachedBody_ must be set. A body at (2, 0) turned
// 90 degrees with the collider at (2, 1) gives the position (1, 0).
void Collider::PoseInBody(Vec2& position, float& angle) const {
    if (&attachedBody_->Owner() == &Owner()) {
        position = {};
        angle = 0;
        return;
    }
    Vec2 bodyPos, pos;
    float bodyAngle = 0, a = 0, z = 0;
    attachedBody_->ReadTransform(bodyPos, bodyAngle, z);
    ReadPose(pos, a);
    position = Rotate(pos - bodyPos, -bodyAngle);
    // Brings the difference to within half a turn: 170 minus -170 degrees gives -20, not 340.
    angle = std::remainder(a - bodyAngle, 2.0f * kPi);
}

// False means no fixture was made: either the world is locked and the collider is queued again, or
// its shape was refused and it waits for ShapeChanged.
bool Collider::Attach() {
    b2World& world = *system_->world_;
    if (world.IsLocked()) {
        MarkPending();
        return false;
    }
    RigidBody* rb = NearestBody();
    Vec3 scale = GetTransform().LossyScale();
    builtScale_ = {scale.x, scale.y};
    builtLayer_ = KeyOfLayer(Owner().layer);
    b2Body* body = nullptr;
    lastBody_ = rb;
    if (rb) {
        attachedBody_ = rb;
        PoseInBody(builtPosition_, builtAngle_);
        body = rb->body_;
    } else {
        // The static body carries the pose, so the shape sits at its origin and a move needs no
        // new shape.
        ReadPose(staticPosition_, staticAngle_);
        builtPosition_ = {};
        builtAngle_ = 0;
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = physics_detail::ToB2(staticPosition_);
        def.angle = staticAngle_;
        ownBody_ = world.CreateBody(&def);
        body = ownBody_;
    }

    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Shape& shape = shape_ == Shape::Circle ? static_cast<b2Shape&>(circle) : polygon;
    if (!BuildShape(shape, true)) {
        if (ownBody_) world.DestroyBody(ownBody_);
        ownBody_ = nullptr;
        attachedBody_ = nullptr;
        return false;
    }
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = trigger_;
    def.filter.categoryBits = LayerBit(builtLayer_);
    def.filter.maskBits = system_->CollisionMask(builtLayer_);
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // Makes the next PreStep compare the pose and scale, whatever the count of pose changes says.
    placed_ = false;
    fixture_ = body->CreateFixture(&def);
    if (rb) rb->UpdateMass();
    system_->AddCollider(*this);
    return true;
}

void Collider::Detach() {
    if (!fixture_ && !ownBody_) return;
    b2World& world = *system_->world_;
    if (world.IsLocked()) {
        Log::Error("a collider of '" + Owner().Name() + "' was removed during the physics step");
        return;
    }
    b2Fixture* fixture = fixture_;
    RigidBody* rb = attachedBody_;
    fixture_ = nullptr;
    placed_ = false;
    if (fixture) system_->RemoveCollider(*this);
    // The ends of this collider's contacts are reported while it is destroyed,
    // with attachedBody_ still naming the body it moved with.
    if (ownBody_) {
        world.DestroyBody(ownBody_);
        ownBody_ = nullptr;
    } else if (fixture && rb && rb->body_) {
        rb->body_->DestroyFixture(fixture);
        rb->UpdateMass();
    }
    attachedBody_ = nullptr;
}

// Writes the shape, in the frame of its body, into an object that must already be of the kind
// shape_ names. Box2D shapes have no scale, so it is worked into the sizes here. A refused polygon
// returns false before the shape is touched. Reshape passes false for report, so a collider being
// tweened does not flood the log.
bool Collider::BuildShape(b2Shape& shape, bool report) const {
    Vec2 s = builtScale_;
    auto place = [&](Vec2 local) { return builtPosition_ + Rotate(local, builtAngle_); };
    switch (shape_) {
        case Shape::Circle: {
            auto& circle = static_cast<b2CircleShape&>(shape);
            const auto& self = static_cast<const CircleCollider&>(*this);
            // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 at scale (2,
            // -3) gives 1.5.
            float r = std::fabs(self.radius_) * std::max(std::fabs(s.x), std::fabs(s.y));
            circle.m_radius = std::max(r, kMinExtent);
            circle.m_p = physics_detail::ToB2(place({offset_.x * s.x, offset_.y * s.y}));
            return true;
        }
        case Shape::Box: {
            auto& polygon = static_cast<b2PolygonShape&>(shape);
            const auto& self = static_cast<const BoxCollider&>(*this);
            // SetAsBox takes half sizes, and a mirrored scale must not make them negative: 2 at
            // scale -1.5 gives 1.5.
            float hx = std::max(0.5f * std::fabs(self.size_.x * s.x), kMinExtent);
            float hy = std::max(0.5f * std::fabs(self.size_.y * s.y), kMinExtent);
            Vec2 c = place({offset_.x * s.x, offset_.y * s.y});
            polygon.SetAsBox(hx, hy, physics_detail::ToB2(c), builtAngle_ + self.angle_ * kDegToRad);
            return true;
        }
        case Shape::Polygon:
            break;
    }
    auto& polygon = static_cast<b2PolygonShape&>(shape);
    const auto& self = static_cast<const PolygonCollider&>(*this);
    // Keeps the sign, so a mirrored polygon stays mirrored: -0.001 becomes -0.01.
    auto clampScale = [](float v) { return std::copysign(std::max(std::fabs(v), kMinPolygonScale), v); };
    Vec2 ps{clampScale(s.x), clampScale(s.y)};
    std::vector<Vec2> points;
    points.reserve(self.points_.size());
    for (Vec2 p : self.points_) points.push_back(place({(p.x + offset_.x) * ps.x, (p.y + offset_.y) * ps.y}));
    std::vector<Vec2> hull = ConvexHull(points);
    if (hull.size() < 3 || Area(hull) < 1e-6f) {
        if (report)
            Log::Error("polygon collider of '" + Owner().Name() + "' has no area; it collides with nothing");
        return false;
    }
    if (hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) {
        if (report)
            Log::Error("polygon collider of '" + Owner().Name() + "' has " + std::to_string(hull.size()) +
                       " corners; at most " + std::to_string(b2_maxPolygonVertices) + " are supported");
        return false;
    }
    if (report && hull.size() != points.size())
        Log::Warning("polygon collider of '" + Owner().Name() + "' is not convex; its convex hull is used");
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < hull.size(); ++i) v[i] = physics_detail::ToB2(hull[i]);
    polygon.Set(v, static_cast<int32>(hull.size()));
    return true;
}

// Rewrites the shape inside the live fixture, so the fixture itself is kept. When the new shape is
// refused the old one stays in use.
void Collider::Reshape() {
    if (!fixture_) return;
    if (!BuildShape(*fixture_->GetShape(), false)) return;
    b2Body* body = fixture_->GetBody();
    // Moving the body onto its own pose refreshes the shape's place in the broad phase.
    body->SetTransform(body->GetPosition(), body->GetAngle());
    if (attachedBody_) attachedBody_->UpdateMass();
}

void Collider::ShapeChanged() {
    if (fixture_)
        Reshape();
    else if (system_ && IsActiveAndEnabled())
        MarkPending();  // a shape that was refused may be acceptable now
}

// builtLayer_ must be current. SetFilterData makes Box2D judge existing contacts again as well.
void Collider::Refilter() {
    if (!fixture_) return;
    b2Filter filter;
    filter.categoryBits = LayerBit(builtLayer_);
    filter.maskBits = system_->CollisionMask(builtLayer_);
    fixture_->SetFilterData(filter);
}

// Needs a built collider, as it reads ownBody_ or attachedBody_. The layer comes before the early
// return, which looks at the pose alone. Only static colliders take that return; one on a rigid
// body is compared each time.
void Collider::PreStep() {
    const Transform& t = Owner().GetTransform();
    if (const int16_t layer = KeyOfLayer(Owner().layer); layer != builtLayer_) {
        builtLayer_ = layer;
        Refilter();
    }
    // Most static colliders never move: with their transform untouched since
    // the last step there is nothing to follow.
    if (placed_ && t.PoseChanges() == placedPoseChanges_) return;
    bool reshape = false;
    Vec2 p;
    float a = 0;
    // A static collider moves its body; one on a child object moves its shape within the body. On
    // the body's own object the relative pose stays zero, so only the scale is left to follow.
    if (ownBody_) {
        ReadPose(p, a);
        if (StorePose(staticPosition_, staticAngle_, p, a))
            ownBody_->SetTransform(physics_detail::ToB2(p), a);
    } else if (&attachedBody_->Owner() != &Owner()) {
        PoseInBody(p, a);
        reshape = StorePose(builtPosition_, builtAngle_, p, a);
    }
    Vec3 s = t.LossyScale();
    if (s.x != builtScale_.x || s.y != builtScale_.y) {
        builtScale_ = {s.x, s.y};
        reshape = true;
    }
    if (reshape) Reshape();
    // Reading the pose above composed it, so the count taken now is current.
    placed_ = ownBody_ != nullptr;
    placedPoseChanges_ = t.PoseChanges();
}

void Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    if (fixture_) fixture_->SetSensor(trigger);
}

// Negative values become 0. Contacts that already exist keep the friction they began with.
void Collider::SetFriction(float friction) {
    friction_ = std::max(0.0f, friction);
    if (fixture_) fixture_->SetFriction(friction_);
}

void Collider::SetBounciness(float bounciness) {
    bounciness_ = std::max(0.0f, bounciness);
    if (fixture_) fixture_->SetRestitution(bounciness_);
}

void Collider::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

// Without a fixture this is an empty box at the origin; otherwise the world bounds of the shape at
// the body's present pose.
void Collider::GetBounds(Vec2& min, Vec2& max) const {
    if (!fixture_) {
        min = max = {};
        return;
    }
    b2AABB box;
    fixture_->GetShape()->ComputeAABB(&box, fixture_->GetBody()->GetTransform(), 0);
    min = FromB2(box.lowerBound);
    max = FromB2(box.upperBound);
}

bool Collider::OverlapPoint(Vec2 worldPoint) const {
    return fixture_ && fixture_->TestPoint(physics_detail::ToB2(worldPoint));
}

void CircleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void BoxCollider::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider::SetAngle(float degrees) {
    angle_ = degrees;
    ShapeChanged();
}

// The points may come in any order, since BuildShape takes their hull; they are kept unscaled.
void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

}  // namespace engine
