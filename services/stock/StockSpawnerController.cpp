/*
 * Turns stock messages into pickups and flies them to their counters. A handler makes the pickup
 * from a template and picks a start function by kind, which either runs the end callback at once
 * when the flight count is at its limit or starts a routine. The counted routines share one shape:
 * raise _movingObjectCount, move in phases with a wait per frame, lower the count, then run the
 * end callback, which destroys the pickup and so makes it pay if it has not yet. The custom flight
 * moves an object made elsewhere and stays outside the count.
 */
#include "services/stock/StockSpawnerController.h"

#include <algorithm>
#include <utility>

#include "core/camera/CameraStatic.h"
#include "core/events/RBuss.h"
#include "core/util/EaseHelper.h"
#include "core/util/KMath.h"
#include "engine/io/Random.h"
#include "engine/log/Log.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "services/stock/CanvasPlacement.h"

namespace KivExtras {

using engine::Ref;
using engine::Routine;
using engine::SceneObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using engine::Wait;

namespace {

float Uniform(float a, float b) {
    return engine::Random::Default().FloatInRange(a, b);
}

Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return Vec3::Lerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

// An interface pickup's local position is its anchored position.
Vec3 LocalPos(SceneObject& object) {
    if (auto* rect = object.GetComponent<engine::UiRect>()) return Vec3(rect->AnchoredPosition());
    return object.GetTransform().LocalPosition();
}

void SetLocalPos(SceneObject& object, Vec3 p) {
    if (auto* rect = object.GetComponent<engine::UiRect>())
        rect->SetAnchoredPosition(p.XY());
    else
        object.GetTransform().SetLocalPosition(p);
}

// Flights keep the owner in a Ref instead of a Transform pointer, so that after a wait they can
// test whether the object still exists.
SceneObject* ObjectOf(Transform* t) {
    return t ? &t->Owner() : nullptr;
}

float FrameTime(const engine::Component& c) {
    return c.GetWorld().GetTime().Delta();
}

}  // namespace

std::map<StockTypes, Ref<SceneObject>>& StockSpawnerController::StockMoveTargetDict() {
    static std::map<StockTypes, Ref<SceneObject>> targets;
    return targets;
}

Transform* StockSpawnerController::GetMoveTarget(StockTypes stock) {
    auto& targets = StockMoveTargetDict();
    auto it = targets.find(stock);
    // Uses find rather than the index operator, so asking about an unknown stock adds no empty
    // entry.
    if (it == targets.end() || !it->second) return nullptr;
    return &it->second->GetTransform();
}

void StockSpawnerController::SetDefaultStockMoveTarget(StockTypes stock, Transform* target) {
    // A null target leaves an entry with an empty reference, which GetMoveTarget reports as no
    // target.
    StockMoveTargetDict()[stock] = ObjectOf(target);
}

void StockSpawnerController::Move3DToUIWithPhysicGlobal(ICustomStock* customStock, Transform* targetRoot,
                                                        std::function<void()> onFinishedAction,
                                                        float downScaleRate) {
    KivCore::RBuss::Publish(Move3DToUIWithPhysicGlobalREvent(customStock, targetRoot,
                                                             std::move(onFinishedAction), downScaleRate));
}

engine::Camera* StockSpawnerController::Camera() const {
    return KivCore::CameraStatic::MainCamera();
}

Transform* StockSpawnerController::CameraTransform() const {
    engine::Camera* camera = Camera();
    return camera ? &camera->GetTransform() : nullptr;
}

void StockSpawnerController::OnCreate() {
    using KivCore::RBuss;
    using Events = StockSpawnerREvents;
    RBuss::OnEvent<Events::SetDefaultSpawnTargetREvent>().TakeUntilDestroy(*this).Subscribe(
        [](const Events::SetDefaultSpawnTargetREvent& m) {
            SetDefaultStockMoveTarget(m.StockType, m.TargetRoot);
        });
    RBuss::OnEvent<Events::SpawnStockREvent>().TakeUntilDestroy(*this).Subscribe(
        [this](const Events::SpawnStockREvent& m) {
            StockSpawnObject* pickup =
                SpawnStock(m.StockType, GetMoveTarget(m.StockType), m.FinishedAction, m.Spawn3D);
            // The start position is applied after the flight has been requested. The 3D flight
            // waits a frame before it moves anything, and the interface burst adds its drift to
            // the current position, so both carry on from the place set here.
            if (!m.HasStartPos || !pickup) return;
            if (m.Spawn3D)
                pickup->GetTransform().SetPosition(m.StartPos);
            else
                PlaceAtScreenPointOf(*pickup, m.StartPos);
        });
    RBuss::OnEvent<Events::DeSpawnStockREvent>().TakeUntilDestroy(*this).Subscribe(
        [this](const Events::DeSpawnStockREvent& m) {
            // Spending runs the other way: the pickup starts at the stock's own counter, or at
            // this controller if there is none, and flies to the target in the message.
            Transform* source = GetMoveTarget(m.StockType);
            if (!source) source = &GetTransform();
            StockSpawnObject* pickup =
                DeSpawnStock(m.StockType, m.TargetTransform, m.FinishedAction, m.Spawn3D, m.IsLastParticle);
            if (pickup) PlaceAt(*pickup, *source);
        });
    RBuss::OnEvent<Move3DToUIWithPhysicGlobalREvent>().TakeUntilDisable(*this).Subscribe(
        [this](const Move3DToUIWithPhysicGlobalREvent& m) {
            if (!m.CustomStock) return;
            Transform* t = m.CustomStock->GetTransform();
            if (!t) return;
            // Copied because the flight goes on over later frames and must not depend on the
            // message. The wrapper below also lets CustomFlight call its end callback without a
            // test, as calling an empty std::function throws.
            auto finished = m.FinishedAction;
            Start(CustomFlight(
                &t->Owner(), m.CustomStock, ObjectOf(m.TargetRoot),
                [finished] {
                    if (finished) finished();
                },
                m.DownScaleRate));
        });
}

StockSpawnObject* StockSpawnerController::SpawnStock(StockTypes stock, Transform* parent, Finished onFinished,
                                                     bool is3D) {
    const std::string& templateName = is3D ? stockSpawnObject3DDict[stock] : stockSpawnObjectUIDict[stock];
    return Spawn(templateName, parent, std::move(onFinished), 0.5f, is3D);
}

StockSpawnObject* StockSpawnerController::Spawn(const std::string& templateName, Transform* parent,
                                                Finished onFinished, float downScaleRate, bool is3D) {
    StockSpawnObject* pickup = PickupOf(Instantiate(templateName, !is3D), templateName);
    if (!pickup) return nullptr;
    pickup->Build(std::move(onFinished));
    Ref<StockSpawnObject> ref(pickup);
    // Holds a reference, not the bare pointer, because the pickup can be destroyed during its
    // flight, for example on focus loss. It has then already paid, and this callback does nothing.
    EndCallback end = [ref] {
        if (auto* p = ref.Get()) p->DestroyYourself();
    };
    // UsePhysic matters only for 3D pickups; an interface pickup takes the first branch whatever
    // its flag says.
    if (!is3D)
        MoveUIToUI(*pickup, parent, downScaleRate, std::move(end));
    else if (pickup->UsePhysic())
        Move3DToUIWithPhysic(*pickup, parent, downScaleRate, std::move(end));
    else
        Move3DToUI(*pickup, parent, downScaleRate, std::move(end));
    return pickup;
}

StockSpawnObject* StockSpawnerController::DeSpawnStock(StockTypes stock, Transform* target,
                                                       Finished onFinished, bool is3D, bool isLastParticle) {
    const std::string& templateName = is3D ? stockSpawnObject3DDict[stock] : stockSpawnObjectUIDict[stock];
    return DeSpawn(templateName, target, std::move(onFinished), 0.5f, is3D, isLastParticle);
}

StockSpawnObject* StockSpawnerController::DeSpawn(const std::string& templateName, Transform* target,
                                                  Finished onFinished, float downScaleRate, bool is3D,
                                                  bool isLastParticle) {
    StockSpawnObject* pickup = PickupOf(Instantiate(templateName, !is3D), templateName);
    if (!pickup) return nullptr;
    Ref<StockSpawnObject> ref(pickup);
    // Build is not called for a spent pickup, so its own payout has no callback to run. The
    // caller's callback runs from here instead, before the pickup is destroyed, and receives null
    // if the pickup vanished on the way.
    EndCallback end = [ref, onFinished = std::move(onFinished)] {
        if (onFinished) onFinished(ref.Get());
        if (auto* p = ref.Get()) p->DestroyYourself();
    };
    if (!is3D)
        MoveUIToUIDeSpawn(*pickup, target, downScaleRate, isLastParticle, std::move(end));
    else
        Move3DToUI(*pickup, target, downScaleRate, std::move(end));
    return pickup;
}

void StockSpawnerController::MoveUIToUI(StockSpawnObject& pickup, Transform* target, float downScaleRate,
                                        EndCallback end) {
    // At the limit the callback runs inside this call, so a caller of Spawn can see its finished
    // action run before it gets the pickup pointer back.
    if (_movingObjectCount >= MaxSpawnCount) {
        end();
        return;
    }
    Start(UISpawnFlight(&pickup, ObjectOf(target), downScaleRate, std::move(end)));
}

void StockSpawnerController::MoveUIToUIDeSpawn(StockSpawnObject& pickup, Transform* target,
                                               float downScaleRate, bool isLastParticle, EndCallback end) {
    // The last particle is let through even at the limit. With 30 flights counted it makes 31, and
    // the other flights then stop at their next check.
    if (_movingObjectCount >= MaxSpawnCount && !isLastParticle) {
        end();
        return;
    }
    Start(UISpendFlight(&pickup, ObjectOf(target), downScaleRate, isLastParticle, std::move(end)));
}

void StockSpawnerController::Move3DToUI(StockSpawnObject& pickup, Transform* target, float downScaleRate,
                                        EndCallback end) {
    if (_movingObjectCount >= MaxSpawnCount) {
        end();
        return;
    }
    Start(Flight3D(&pickup, ObjectOf(target), downScaleRate, false, std::move(end)));
}

void StockSpawnerController::Move3DToUIWithPhysic(StockSpawnObject& pickup, Transform* target,
                                                  float downScaleRate, EndCallback end) {
    if (_movingObjectCount >= MaxSpawnCount) {
        end();
        return;
    }
    Start(Flight3D(&pickup, ObjectOf(target), downScaleRate, true, std::move(end)));
}

// Turns the target into a screen point, that into a world point ahead of the camera, and that into
// camera space. A point in camera space stays in place on the screen while the camera moves, which
// is why the pickup must be a child of the returned parent. Without a target the screen point is
// (0, 0).
Vec3 StockSpawnerController::Get3DMovePos(Transform* target, Transform*& parent) const {
    engine::Camera* camera = Camera();
    parent = nullptr;
    if (!camera) return {};
    parent = &camera->GetTransform();
    Vec2 screen = target ? CanvasPlacement::ScreenPointOf(target->Owner()) : Vec2{};
    // The camera looks along +z, so 5 units along its ray is 5 units of depth.
    Vec3 world = camera->ScreenToWorld(Vec3(screen.x, screen.y, 5.0f));
    return parent->InverseTransformPoint(world);
}

SceneObject* StockSpawnerController::Instantiate(const std::string& templateName, bool underCanvas) {
    SceneObject* parent = underCanvas ? movingCanvas.Get() : nullptr;
    return GetWorld().Instantiate(templateName, parent);
}

StockSpawnObject* StockSpawnerController::PickupOf(SceneObject* clone, const std::string& templateName) {
    if (!clone) return nullptr;  // the world has logged the unknown template
    if (auto* pickup = clone->GetComponent<StockSpawnObject>()) return pickup;
    engine::Log::Error("pickup template '" + templateName + "' has no StockSpawnObject on its root");
    // A clone without the component could never be flown or paid out, so it is removed here and
    // callers have just one null to test.
    GetWorld().Destroy(clone);
    return nullptr;
}

// Goes from world to screen to canvas units, then moves the pivot there. A pickup outside any
// canvas keeps its place.
void StockSpawnerController::PlaceAtScreenPointOf(StockSpawnObject& pickup, Vec3 worldPos) {
    engine::UiCanvas* canvas = CanvasPlacement::RootCanvasOf(pickup.Owner());
    if (!canvas) return;
    Vec2 screen = KivCore::CameraStatic::GetUIPos(worldPos).XY();
    CanvasPlacement::MovePivotTo(pickup.Owner(), canvas->ScreenToCanvas(screen));
}

// Three cases: with both on the interface the pivots are matched directly; an interface pickup
// with a source that yields no pivot is placed where the source appears on screen; a pickup
// outside any canvas takes the source's world position.
void StockSpawnerController::PlaceAt(StockSpawnObject& pickup, Transform& source) {
    Vec2 point;
    engine::UiCanvas* canvas = CanvasPlacement::RootCanvasOf(pickup.Owner());
    if (canvas && CanvasPlacement::PivotOf(source.Owner(), point)) {
        CanvasPlacement::MovePivotTo(pickup.Owner(), point);
    } else if (canvas) {
        PlaceAtScreenPointOf(pickup, source.Position());
    } else {
        pickup.GetTransform().SetPosition(source.Position());
    }
}

void StockSpawnerController::Start(Routine routine) {
    // The link names this component because the flights go on using its members after each wait.
    GetWorld().Get<engine::RoutineSystem>().Start(engine::LifeLink(this), std::move(routine));
}

void StockSpawnerController::EndFlight(bool counted) {
    // The test keeps the count from going below zero, which would let more flights through than
    // the limit allows.
    if (counted && _movingObjectCount > 0) --_movingObjectCount;
}

// Lasts 0.8 to 1.3 s if not cut short: a burst of 0.5 to 1 s that drifts and grows to scale 1.5,
// then the 0.3 s glide. Parameters are taken by value because a coroutine keeps them in its own
// frame across waits, where a reference could outlive its object.
Routine StockSpawnerController::UISpawnFlight(Ref<StockSpawnObject> pickup, Ref<SceneObject> target,
                                              float downScaleRate, EndCallback end) {
    // Detached from any counter the pickup stays on the moving canvas and
    // glides to its centre.
    SceneObject* parent = target ? target.Get() : movingCanvas.Get();
    if (auto* p = pickup.Get()) CanvasPlacement::SetParentKeepingPlace(p->Owner(), parent);
    // Raised even if the pickup is already gone, since EndFlight below runs on that path too and
    // the two must stay paired.
    ++_movingObjectCount;
    bool cut = false;
    if (pickup) {
        // Each axis starts between -4 and 4 units per frame. The upward pull adds 5.5 per second,
        // so a full 1 s burst ends with y raised by 5.5.
        Vec3 velocity(2 * Uniform(-2, 2), 2 * Uniform(-2, 2), 0);
        const float burst = Uniform(0.5f, 1.0f);
        const Vec3 startScale = pickup->GetTransform().LocalScale();
        float timer = 0;
        // The pickup is tested again after each wait because it may have been destroyed in
        // between.
        while (pickup && timer < burst) {
            float dt = FrameTime(*this);
            timer = std::min(timer + dt, burst);
            velocity.y += 5.5f * dt;
            // Units per frame: the drift does not scale with frame time.
            SetLocalPos(pickup->Owner(), LocalPos(pickup->Owner()) + Vec3(velocity.x, velocity.y, 0));
            pickup->GetTransform().SetLocalScale(Lerp(startScale, {1.5f, 1.5f, 1.5f}, timer / burst));
            // The count includes this flight. If 29 were flying when it was let in, it makes 30,
            // and the first flight to check ends early and brings the count back to 29.
            if (_movingObjectCount >= MaxSpawnCount) {
                cut = true;
                break;
            }
            co_await Wait::NextFrame();
        }
    }
    if (pickup && !cut)
        co_await Glide(pickup, downScaleRate, [this] { return _movingObjectCount >= MaxSpawnCount; });
    // The slot is freed before the callback, so a pickup requested from inside it is measured
    // against the lowered count.
    EndFlight(true);
    end();
}

// Moves to local position zero, which is the counter's centre only because the flight has already
// put the pickup under it. The caller must check that the pickup exists, as the start values are
// read without a test. A break on the limit needs no signal: the caller finishes the same way
// after either outcome.
Routine StockSpawnerController::Glide(Ref<StockSpawnObject> pickup, float downScaleRate,
                                      std::function<bool()> overLimit) {
    const Vec3 startPos = LocalPos(pickup->Owner());
    const Vec3 startScale = pickup->GetTransform().LocalScale();
    const Vec3 endScale = Vec3(1, 1, 1) * downScaleRate;
    constexpr float glide = 0.3f;
    float timer = 0;
    while (pickup && timer < glide) {
        // Clamping makes the last step exact: at 0.29 s a 0.016 s frame gives 0.3, so t is 1 and
        // the pickup lands on the centre.
        timer = std::min(timer + FrameTime(*this), glide);
        float t = timer / glide;
        SetLocalPos(pickup->Owner(), Lerp(startPos, {}, t));
        pickup->GetTransform().SetLocalScale(Lerp(startScale, endScale, t));
        if (overLimit()) break;
        co_await Wait::NextFrame();
    }
}

// Like the spawn flight, but it pulls downwards, spreads half as wide sideways and swells only to
// scale 1.
Routine StockSpawnerController::UISpendFlight(Ref<StockSpawnObject> pickup, Ref<SceneObject> target,
                                              float downScaleRate, bool isLastParticle, EndCallback end) {
    SceneObject* parent = target ? target.Get() : movingCanvas.Get();
    if (auto* p = pickup.Get()) CanvasPlacement::SetParentKeepingPlace(p->Owner(), parent);
    ++_movingObjectCount;
    // Used by both the burst and the glide, so the last particle is never cut short by the limit
    // in either.
    auto overLimit = [this, isLastParticle] {
        return !isLastParticle && _movingObjectCount >= MaxSpawnCount;
    };
    bool cut = false;
    if (pickup) {
        Vec3 velocity(2 * Uniform(-1, 1), 2 * Uniform(-2, 2), 0);
        // The last particle's 0.65 s is longer than any other burst. With the glide it takes about
        // 0.95 s against 0.5 to 0.8 s for the rest, so among pickups started together it arrives
        // last.
        const float burst = isLastParticle ? 0.65f : Uniform(0.2f, 0.5f);
        const Vec3 startScale = pickup->GetTransform().LocalScale();
        float timer = 0;
        while (pickup && timer < burst) {
            float dt = FrameTime(*this);
            timer = std::min(timer + dt, burst);
            velocity.y -= 2.5f * dt;
            SetLocalPos(pickup->Owner(), LocalPos(pickup->Owner()) + Vec3(velocity.x, velocity.y, 0));
            pickup->GetTransform().SetLocalScale(Lerp(startScale, {1, 1, 1}, timer / burst));
            if (overLimit()) {
                cut = true;
                break;
            }
            co_await Wait::NextFrame();
        }
    }
    if (pickup && !cut) co_await Glide(pickup, downScaleRate, overLimit);
    EndFlight(true);
    end();
}

Routine StockSpawnerController::Flight3D(Ref<StockSpawnObject> pickup, Ref<SceneObject> target,
                                         float downScaleRate, bool withPhysics, EndCallback end) {
    // Gives the caller a frame to set the start position, which is read only after this wait.
    co_await Wait::NextFrame();
    ++_movingObjectCount;
    bool cut = false;
    Transform* cameraTransform = CameraTransform();
    // A physics pickup is left to the simulation for 0.2 to 0.3 s; this loop just counts time and
    // watches the limit.
    if (pickup && withPhysics) {
        const float settle = Uniform(0.2f, 0.3f);
        float timer = 0;
        while (pickup && timer < settle) {
            timer += FrameTime(*this);
            if (_movingObjectCount >= MaxSpawnCount) {
                cut = true;
                break;
            }
            co_await Wait::NextFrame();
        }
        if (auto* p = pickup.Get()) {
            // Physics must let go before the pickup goes under the camera, or the body would work
            // against the positions set below.
            if (auto* body = p->Rb()) body->SetKinematic(true);
            if (auto* collider = p->Col()) collider->SetEnabled(false);
            p->GetTransform().SetParent(cameraTransform, true);
        }
    } else if (pickup) {
        pickup->GetTransform().SetParent(cameraTransform, true);
        // Hop: an arc from where it was born towards a drifting point.
        Vec3 velocity(Uniform(-1, 1), Uniform(0.2f, 0.7f), Uniform(-1, 1));
        const float duration = Uniform(1, 2);
        const Vec3 startWorld = pickup->GetTransform().Position();
        const Vec3 startScale = pickup->GetTransform().LocalScale();
        float timer = 0;
        while (pickup && timer < duration) {
            float dt = FrameTime(*this);
            timer = std::min(timer + dt, duration);
            // The end point of the hop moves too: each second it gains 1 in x and z and loses 1 in
            // y, so the arc bends down as it runs.
            velocity += Vec3(dt, -dt, dt);
            float e = KivCore::EaseHelper::EaseInSine(timer, duration);
            pickup->GetTransform().SetPosition(
                KivCore::KMath::SmoothCurveY(startWorld, startWorld + velocity, 1, e));
            pickup->GetTransform().SetLocalScale(Lerp(startScale, {1.5f, 1.5f, 1.5f}, timer / duration));
            if (_movingObjectCount >= MaxSpawnCount) {
                cut = true;
                break;
            }
            co_await Wait::NextFrame();
        }
    }
    if (pickup && !cut) {
        Transform* parent = nullptr;
        Transform* targetTransform = target ? &target->GetTransform() : nullptr;
        // Aimed once. The point is in camera space, so camera movement does not spoil it, but a
        // counter that moves during the flight is not followed.
        const Vec3 targetPoint = Get3DMovePos(targetTransform, parent);
        // The main camera may have changed since the first phase. The point belongs to the space
        // of the camera just asked, so the pickup has to move under that one, keeping its world
        // place.
        if (pickup->GetTransform().Parent() != parent) pickup->GetTransform().SetParent(parent, true);
        const float duration = withPhysics ? Uniform(0.25f, 0.5f) : Uniform(0.5f, 1.0f);
        const Vec3 startLocal = pickup->GetTransform().LocalPosition();
        const Vec3 startScale = pickup->GetTransform().LocalScale();
        const Vec3 endScale = Vec3(1, 1, 1) * downScaleRate;
        float timer = 0;
        // Eased progress drives both position and scale, and the clamped timer lets the final step
        // use the full duration.
        while (pickup && timer < duration) {
            timer = std::min(timer + FrameTime(*this), duration);
            float e = KivCore::EaseHelper::EaseInSine(timer, duration);
            pickup->GetTransform().SetLocalPosition(
                KivCore::KMath::SmoothCurveY(startLocal, targetPoint, 1, e));
            pickup->GetTransform().SetLocalScale(Lerp(startScale, endScale, e));
            if (_movingObjectCount >= MaxSpawnCount) break;
            co_await Wait::NextFrame();
        }
    }
    EndFlight(true);
    end();
}

// Flies an object that belongs to an ICustomStock. If the object disappears the routine returns
// without running the end callback, unlike the counted flights, which run theirs on that path too.
Routine StockSpawnerController::CustomFlight(Ref<SceneObject> object, ICustomStock* customStock,
                                             Ref<SceneObject> target, EndCallback end, float downScaleRate) {
    co_await Wait::NextFrame();
    if (!object) co_return;
    object->GetTransform().SetParent(CameraTransform(), true);
    if (auto* body = customStock->GetRigidBody()) body->SetKinematic(true);
    if (auto* collider = customStock->GetCollider()) collider->SetEnabled(false);
    // A wait of at most 0.02 s, tested after each frame, so objects released together do not all
    // set off in the same frame.
    const float settle = Uniform(0, 0.02f);
    for (float timer = 0; timer < settle;) {
        co_await Wait::NextFrame();
        if (!object) co_return;
        timer += FrameTime(*this);
    }
    const float duration = Uniform(0.5f, 1.0f);
    const Vec3 startLocal = object->GetTransform().LocalPosition();
    const Vec3 startScale = object->GetTransform().LocalScale();
    float timer = 0;
    while (timer < duration) {
        if (!object) co_return;
        timer = std::min(timer + FrameTime(*this), duration);
        float e = KivCore::EaseHelper::EaseInSine(timer, duration);
        Transform* parent = nullptr;
        // The counter may move while the object flies: aim afresh each frame.
        Vec3 targetPoint = Get3DMovePos(target ? &target->GetTransform() : nullptr, parent);
        object->GetTransform().SetLocalPosition(KivCore::KMath::SmoothCurveY(startLocal, targetPoint, 1, e));
        // Here the rate multiplies the starting scale: an object at scale 2 with rate 0.5 ends at
        // 1, while the pickup flights would end at 0.5 itself.
        object->GetTransform().SetLocalScale(Lerp(startScale, startScale * downScaleRate, e));
        co_await Wait::NextFrame();
    }
    if (!object) co_return;
    // Called before the end callback, so the callback finds the stock already switched over.
    customStock->ActivateDisable();
    end();
}

}  // namespace KivExtras
