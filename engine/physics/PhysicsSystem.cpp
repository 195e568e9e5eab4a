/*
 * Steps a Box2D world for the engine's bodies and colliders and answers point, circle, ray and
 * circle-cast queries against it. New colliders wait in a pending list until Sync attaches them,
 * at the start of a fixed step or just before a query. A step lets bodies and colliders prepare,
 * simulates, lets the bodies follow up and then delivers the contacts recorded meanwhile. Queries
 * go through adapters that filter by layer mask and trigger setting and find the collider through
 * the fixture's user data.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Box2DMath.h"
#include "engine/physics/ContactQueue.h"

namespace engine {
using namespace physics_detail;

namespace {

// Casts longer than this are cut to it: Box2D needs an end point, and float
// fractions of a longer ray lose the precision a board needs.
constexpr float kMaxCastDistance = 10000.0f;

template <class Visit>
class QueryAdapter : public b2QueryCallback {
public:
    QueryAdapter(Visit& visit, uint32_t mask, bool triggers)
        : visit_(visit), mask_(mask), triggers_(triggers) {}
    bool ReportFixture(b2Fixture* f) override {
        auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
        // True tells Box2D to carry on, so a filtered fixture is skipped without ending the query;
        // after that the visitor's own result decides.
        if (!c || !(f->GetFilterData().categoryBits & mask_) || (!triggers_ && f->IsSensor())) return true;
        return visit_(*f, *c);
    }

private:
    // Held by reference, so the adapter must not outlive the visitor passed to it.
    Visit& visit_;
    uint32_t mask_;
    bool triggers_;
};

class RayAdapter : public b2RayCastCallback {
public:
    RayAdapter(std::vector<RaycastHit>& out, uint32_t mask, bool triggers, bool all, float length)
        : out_(out), mask_(mask), triggers_(triggers), all_(all), length_(length) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
        // -1 makes Box2D ignore this fixture and continue with the ray as it was; 0 would end the
        // cast.
        if (!c || !(f->GetFilterData().categoryBits & mask_) || (!triggers_ && f->IsSensor())) return -1;
        // The fraction is relative to the full ray even after clipping: 0.25 on a ray of length 20
        // gives a distance of 5.
        RaycastHit hit{c, reinterpret_cast<RigidBody*>(f->GetBody()->GetUserData().pointer), FromB2(point),
                       FromB2(normal), fraction * length_};
        if (all_) {
            out_.push_back(hit);
            // 1 leaves the ray unclipped, so farther fixtures are still reported.
            return 1;
        }
        // Box2D reports hits in no order; clipping the ray keeps only nearer ones coming.
        if (out_.empty())
            out_.push_back(hit);
        else
            out_[0] = hit;
        return fraction;
    }

private:
    std::vector<RaycastHit>& out_;
    uint32_t mask_;
    bool triggers_, all_;
    float length_;
};

void SortByDistance(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

}  // namespace

PhysicsSystem::PhysicsSystem(World& world)
    : owner_(world),
      world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      contacts_(std::make_unique<ContactQueue>()) {
    // Box2D keeps only the raw pointer, so the queue must stay alive for as long as the world can
    // report contacts.
    world_->SetContactListener(contacts_.get());
    masks_.fill(kAllLayers);
    bodies_.reserve(1024);
    colliders_.reserve(1024);
    pending_.reserve(256);
    attaching_.reserve(256);
}

PhysicsSystem::~PhysicsSystem() {
    // The world frees every object before its systems, so nothing should be
    // left; whatever is, is cut loose rather than left pointing at freed memory.
    world_->SetContactListener(nullptr);
    for (RigidBody* b : bodies_) {
        b->body_ = nullptr;
        b->system_ = nullptr;
    }
    for (Collider* c : colliders_) {
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
        c->placed_ = false;
        c->attachedBody_ = nullptr;
        c->system_ = nullptr;
    }
    // A pending collider need not be in colliders_, so its link to this system is cut separately.
    for (Collider* c : pending_) {
        c->pending_ = false;
        c->system_ = nullptr;
    }
}

Vec2 PhysicsSystem::Gravity() const {
    return FromB2(world_->GetGravity());
}

void PhysicsSystem::SetGravity(Vec2 gravity) {
    world_->SetGravity(physics_detail::ToB2(gravity));
    // Sleeping bodies would otherwise hang in the air under the new gravity.
    for (RigidBody* b : bodies_) b->body_->SetAwake(true);
}

void PhysicsSystem::SetIterations(int velocity, int position) {
    velocityIterations_ = std::max(1, velocity);
    positionIterations_ = std::max(1, position);
}

// Keeps the matrix symmetric: (2, 5, false) clears bit 5 in masks_[2] and bit 2 in masks_[5]. An
// out-of-range layer changes nothing.
void PhysicsSystem::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    if (collide) {
        masks_[a] |= LayerBit(b);
        masks_[b] |= LayerBit(a);
    } else {
        masks_[a] &= ~LayerBit(b);
        masks_[b] &= ~LayerBit(a);
    }
    // Colliders that already exist must pick up the new masks too, not just those attached later.
    RefilterAll();
}

bool PhysicsSystem::LayersCollide(int a, int b) const {
    return (CollisionMask(a) & LayerBit(b)) != 0;
}

// An out-of-range layer gets an empty mask, which also makes LayersCollide false for it.
uint32_t PhysicsSystem::CollisionMask(int layer) const {
    return layer >= 0 && layer < kLayerCount ? masks_[layer] : 0u;
}

void PhysicsSystem::RefilterAll() {
    for (Collider* c : colliders_) c->Refilter();
}

// --- registries ---

template <class T>
void PhysicsSystem::Insert(std::vector<T*>& list, T& item) {
    // A slot of 0 or more means the item is already listed, so adding it twice is harmless.
    if (item.slot_ >= 0) return;
    item.slot_ = static_cast<int32_t>(list.size());
    list.push_back(&item);
}

template <class T>
void PhysicsSystem::Erase(std::vector<T*>& list, T& item) {
    if (item.slot_ < 0) return;
    // Removes in constant time by moving the last item into the gap: of five items, erasing slot 1
    // puts the one from slot 4 there. List order is therefore not kept.
    T* last = list.back();
    list[item.slot_] = last;
    last->slot_ = item.slot_;
    list.pop_back();
    // Has to come after last->slot_ is written: when the item is itself the last one, that write
    // would otherwise leave it with a stale slot.
    item.slot_ = -1;
}

void PhysicsSystem::AddBody(RigidBody& body) {
    Insert(bodies_, body);
}
void PhysicsSystem::RemoveBody(RigidBody& body) {
    Erase(bodies_, body);
}
void PhysicsSystem::AddCollider(Collider& collider) {
    Insert(colliders_, collider);
}
void PhysicsSystem::RemoveCollider(Collider& collider) {
    Erase(colliders_, collider);
}

// Only appends: it neither looks for duplicates nor sets pending_, which RemovePending relies on
// to find the collider.
void PhysicsSystem::AddPending(Collider& collider) {
    pending_.push_back(&collider);
}

void PhysicsSystem::RemovePending(Collider& collider) {
    if (!collider.pending_) return;
    collider.pending_ = false;
    auto it = std::find(pending_.begin(), pending_.end(), &collider);
    if (it != pending_.end()) pending_.erase(it);
}

void PhysicsSystem::Sync() {
    if (pending_.empty()) return;
    // Working on a swapped-out list means a collider queued during Attach lands in pending_ for
    // the next Sync instead of growing the vector being walked. Both vectors keep their capacity.
    attaching_.swap(pending_);
    for (Collider* c : attaching_) {
        c->pending_ = false;
        // The collider may have been switched off or given a fixture since it was queued.
        if (!c->fixture_ && c->IsActiveAndEnabled()) c->Attach();
    }
    attaching_.clear();
}

// --- stepping ---

// Each pass visits a thousand objects scattered over the heap, one after the
// other; fetching a few ahead (the item two strides on, what the item one
// stride on points to) hides most of the wait for memory.
template <class T, class Ahead, class Visit>
void PhysicsSystem::Walk(const std::vector<T*>& items, Ahead&& ahead, Visit&& visit) {
    // At i = 0 item 8 is fetched and ahead reads item 4. By the time ahead reaches item 8, at i =
    // 4, its fetch has had four turns to finish.
    constexpr size_t kStride = 4;
    const size_t n = items.size();
    // The count is taken once, so a visit must not remove entries from the list being walked.
    for (size_t i = 0; i < n; ++i) {
        if (i + 2 * kStride < n) __builtin_prefetch(items[i + 2 * kStride]);
        if (i + kStride < n) ahead(*items[i + kStride]);
        visit(*items[i]);
    }
}

// The order matters: Sync first, so newly enabled colliders take part in this step; PreStep before
// the simulation; contacts last, when Box2D has unlocked the world and each body has had its
// PostStep, so callbacks may change the scene.
void PhysicsSystem::OnFixedStep(float dt) {
    Sync();
    auto owner = [](const Component& c) { __builtin_prefetch(&c.Owner()); };
    Walk(bodies_, owner, [dt](RigidBody& b) { b.PreStep(dt); });
    // A collider that reshapes leaves the list and joins it again at the
    // end, so the walk goes over a copy.
    stepColliders_.assign(colliders_.begin(), colliders_.end());
    Walk(stepColliders_, owner, [](Collider& c) { c.PreStep(); });
    world_->Step(dt, velocityIterations_, positionIterations_);
    Walk(
        bodies_,
        [](const RigidBody& b) {
            __builtin_prefetch(b.body_);
            __builtin_prefetch(&b.Owner());
        },
        [](RigidBody& b) { b.PostStep(); });
    DispatchContacts();
}

// Events still queued go out now rather than after the next step. If a dispatch is already
// running, the call returns at once and that loop reaches them.
void PhysicsSystem::OnBeforeDestroy() {
    DispatchContacts();
}

// --- queries ---

template <class Visit>
void PhysicsSystem::QueryBox(Vec2 min, Vec2 max, uint32_t mask, Visit&& visit) {
    // Attaches waiting colliders first, so one enabled a moment ago can be found without a step in
    // between.
    Sync();
    b2AABB box;
    box.lowerBound = physics_detail::ToB2(min);
    box.upperBound = physics_detail::ToB2(max);
    QueryAdapter<Visit> adapter(visit, mask, queriesHitTriggers_);
    // Box2D compares bounding boxes only, and those are padded, so visitors do their own exact
    // shape test.
    world_->QueryAABB(&adapter, box);
}

// Stops at the first match; where several colliders cover the point, which one is returned is not
// defined.
Collider* PhysicsSystem::OverlapPoint(Vec2 point, uint32_t mask) {
    Collider* found = nullptr;
    b2Vec2 p = physics_detail::ToB2(point);
    QueryBox(point, point, mask, [&](b2Fixture& f, Collider& c) {
        if (!f.TestPoint(p)) return true;
        found = &c;
        return false;
    });
    return found;
}

int PhysicsSystem::OverlapPointAll(Vec2 point, std::vector<Collider*>& out, uint32_t mask) {
    out.clear();
    b2Vec2 p = physics_detail::ToB2(point);
    QueryBox(point, point, mask, [&](b2Fixture& f, Collider& c) {
        if (f.TestPoint(p)) out.push_back(&c);
        return true;
    });
    return static_cast<int>(out.size());
}

int PhysicsSystem::OverlapCircleAll(Vec2 center, float radius, std::vector<Collider*>& out, uint32_t mask) {
    out.clear();
    radius = std::max(radius, 0.0f);
    b2CircleShape circle;
    circle.m_radius = radius;
    // The circle carries its world position itself, which is why it is tested with an identity
    // transform.
    circle.m_p = physics_detail::ToB2(center);
    b2Transform identity;
    identity.SetIdentity();
    Vec2 r{radius, radius};
    QueryBox(center - r, center + r, mask, [&](b2Fixture& f, Collider& c) {
        if (b2TestOverlap(&circle, 0, f.GetShape(), 0, identity, f.GetBody()->GetTransform()))
            out.push_back(&c);
        return true;
    });
    return static_cast<int>(out.size());
}

// Nearest is measured to the body's origin, not to the shape's edge: an origin 2 away beats one 3
// away even if the latter's outline is closer. Squared distances are enough for comparing.
Collider* PhysicsSystem::OverlapCircleNearest(Vec2 center, float radius, uint32_t mask) {
    std::vector<Collider*> found;
    // Borrows the scratch vector's storage and hands it back at the end, so repeated calls seldom
    // allocate.
    found.swap(scratchColliders_);
    OverlapCircleAll(center, radius, found, mask);
    Collider* best = nullptr;
    float bestDistance = INFINITY;
    for (Collider* c : found) {
        float d = (FromB2(c->fixture_->GetBody()->GetPosition()) - center).SqrLength();
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    found.swap(scratchColliders_);
    return best;
}

// On a miss, hit is left untouched and false is returned.
bool PhysicsSystem::Raycast(Vec2 origin, Vec2 direction, float maxDistance, RaycastHit& hit, uint32_t mask) {
    std::vector<RaycastHit> hits;
    hits.swap(scratchHits_);
    // The scratch vector still holds the last call's result, which would otherwise count as a hit.
    hits.clear();
    Vec2 d = direction.Normalized();
    float length = std::min(maxDistance, kMaxCastDistance);
    // Box2D needs a ray with some length, so a zero direction or distance is a miss without asking
    // it.
    if (d != Vec2{} && length > 0) {
        Sync();
        RayAdapter adapter(hits, mask, queriesHitTriggers_, false, length);
        world_->RayCast(&adapter, physics_detail::ToB2(origin), physics_detail::ToB2(origin + d * length));
    }
    bool any = !hits.empty();
    if (any) hit = hits[0];
    hits.swap(scratchHits_);
    return any;
}

int PhysicsSystem::RaycastAll(Vec2 origin, Vec2 direction, float maxDistance, std::vector<RaycastHit>& out,
                              uint32_t mask) {
    out.clear();
    Vec2 d = direction.Normalized();
    float length = std::min(maxDistance, kMaxCastDistance);
    // Written as a negation so that a NaN length is refused as well.
    if (d == Vec2{} || !(length > 0)) return 0;
    Sync();
    RayAdapter adapter(out, mask, queriesHitTriggers_, true, length);
    world_->RayCast(&adapter, physics_detail::ToB2(origin), physics_detail::ToB2(origin + d * length));
    SortByDistance(out);
    return static_cast<int>(out.size());
}

// Collects each fixture in the box around the whole sweep, then tests them one by one. All
// candidates are gathered even when a single hit is wanted, because the box query returns them in
// no useful order.
int PhysicsSystem::Cast(Vec2 origin, float radius, Vec2 direction, float maxDistance, uint32_t mask, bool all,
                        std::vector<RaycastHit>& out) {
    out.clear();
    Vec2 d = direction.Normalized();
    float length = std::min(maxDistance, kMaxCastDistance);
    if (d == Vec2{} || !(length > 0)) return 0;
    radius = std::max(radius, 0.0f);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at(physics_detail::ToB2(origin), b2Rot(0));
    Vec2 end = origin + d * length;
    Vec2 r{radius, radius};
    Vec2 lo{std::min(origin.x, end.x), std::min(origin.y, end.y)};
    Vec2 hi{std::max(origin.x, end.x), std::max(origin.y, end.y)};
    // From (0, 0) along (1, 0) with length 10 and radius 1, the box runs from (-1, -1) to (11, 1).
    QueryBox(lo - r, hi + r, mask, [&](b2Fixture& f, Collider& c) {
        const b2Transform& xf = f.GetBody()->GetTransform();
        RaycastHit hit{&c, reinterpret_cast<RigidBody*>(f.GetBody()->GetUserData().pointer), origin, -d, 0};
        // b2ShapeCast reports no hit for shapes that overlap from the start, so these are caught
        // first and keep the preset values: distance 0, the origin as point and a normal against
        // the cast.
        if (!b2TestOverlap(&circle, 0, f.GetShape(), 0, at, xf)) {
            b2ShapeCastInput input;
            input.proxyA.Set(f.GetShape(), 0);
            input.proxyB.Set(&circle, 0);
            input.transformA = xf;
            input.transformB = at;
            input.translationB = physics_detail::ToB2(d * length);
            b2ShapeCastOutput result;
            if (!b2ShapeCast(&result, &input)) return true;
            hit.point = FromB2(result.point);
            hit.normal = FromB2(result.normal);
            // Turns the normal to face the incoming circle: for a cast along (1, 0), a normal of
            // (1, 0) becomes (-1, 0).
            if (Vec2::Dot(hit.normal, d) > 0) hit.normal = -hit.normal;
            // lambda is the fraction of the translation covered, so 0.5 on a length of 10 means
            // the centre travelled 5.
            hit.distance = result.lambda * length;
        }
        out.push_back(hit);
        return true;
    });
    SortByDistance(out);
    if (!all && out.size() > 1) out.resize(1);
    return static_cast<int>(out.size());
}

bool PhysicsSystem::CircleCast(Vec2 origin, float radius, Vec2 direction, float maxDistance, RaycastHit& hit,
                               uint32_t mask) {
    std::vector<RaycastHit> hits;
    hits.swap(scratchHits_);
    // Cast clears the vector itself, so leftovers from an earlier query do no harm here.
    bool any = Cast(origin, radius, direction, maxDistance, mask, false, hits) > 0;
    if (any) hit = hits[0];
    hits.swap(scratchHits_);
    return any;
}

int PhysicsSystem::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float maxDistance,
                                 std::vector<RaycastHit>& out, uint32_t mask) {
    return Cast(origin, radius, direction, maxDistance, mask, true, out);
}

}  // namespace engine
