#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/util/KeyValueDict.h"
#include "engine/math/Vec.h"
#include "engine/render/Camera.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "services/stock/ICustomStock.h"
#include "services/stock/StockSpawnObject.h"
#include "services/stock/StockSpawnerControllerREvents.h"
#include "services/stock/StockSpawnerREvents.h"
#include "services/stock/StockTypes.h"

namespace KivExtras {

// The scene's one answerer of pickup requests. It makes the pickups from their
// templates and flies them, frame by frame, in routines it owns. At most
// MaxSpawnCount counted flights run at once; beyond that pickups pay out at
// once without moving.
//
// Interface pickups live on the moving canvas and move by their rectangle's
// anchored position (their "local position"), gliding to the centre of the
// counter they are parented to. 3D pickups hop in the world, then fly under
// the camera to the point in front of it on the line towards the counter.
class StockSpawnerController : public engine::Component {
public:
    using Move3DToUIWithPhysicGlobalREvent = StockSpawnerControllerREvents::Move3DToUIWithPhysicGlobalREvent;
    using Finished = StockSpawnObject::Finished;
    using EndCallback = std::function<void()>;

    static constexpr int MaxSpawnCount = 30;

    engine::Ref<engine::SceneObject> movingCanvas;
    // Pickup templates (registered template names) per stock.
    KivCore::KeyValueDict<StockTypes, std::string> stockSpawnObjectUIDict;
    KivCore::KeyValueDict<StockTypes, std::string> stockSpawnObject3DDict;

    // The fly-to target (counter) of each stock, kept across scene loads; a
    // target whose object is gone reads as none.
    static std::map<StockTypes, engine::Ref<engine::SceneObject>>& StockMoveTargetDict();
    static engine::Transform* GetMoveTarget(StockTypes stock);
    static void SetDefaultStockMoveTarget(StockTypes stock, engine::Transform* target);

    static void Move3DToUIWithPhysicGlobal(ICustomStock* customStock, engine::Transform* targetRoot,
                                           std::function<void()> onFinishedAction, float downScaleRate);

    engine::Camera* Camera() const;
    engine::Transform* CameraTransform() const;
    int MovingObjectCount() const { return _movingObjectCount; }

    void OnCreate() override;

    // A stock without a template throws the table's key-not-found error.
    StockSpawnObject* SpawnStock(StockTypes stock, engine::Transform* parent, Finished onFinished, bool is3D);
    StockSpawnObject* Spawn(const std::string& templateName, engine::Transform* parent, Finished onFinished,
                            float downScaleRate, bool is3D);
    StockSpawnObject* DeSpawnStock(StockTypes stock, engine::Transform* target, Finished onFinished,
                                   bool is3D, bool isLastParticle);
    StockSpawnObject* DeSpawn(const std::string& templateName, engine::Transform* target, Finished onFinished,
                              float downScaleRate, bool is3D, bool isLastParticle);

    void MoveUIToUI(StockSpawnObject& pickup, engine::Transform* target, float downScaleRate,
                    EndCallback end);
    void MoveUIToUIDeSpawn(StockSpawnObject& pickup, engine::Transform* target, float downScaleRate,
                           bool isLastParticle, EndCallback end);
    void Move3DToUI(StockSpawnObject& pickup, engine::Transform* target, float downScaleRate,
                    EndCallback end);
    void Move3DToUIWithPhysic(StockSpawnObject& pickup, engine::Transform* target, float downScaleRate,
                              EndCallback end);

    // The point 5 units in front of the camera on the line through the
    // target's screen point, in the camera's local space, and the camera as
    // the parent to fly under; the origin and no parent without a camera.
    engine::Vec3 Get3DMovePos(engine::Transform* target, engine::Transform*& parent) const;

private:
    engine::SceneObject* Instantiate(const std::string& templateName, bool underCanvas);
    StockSpawnObject* PickupOf(engine::SceneObject* clone, const std::string& templateName);
    void PlaceAtScreenPointOf(StockSpawnObject& pickup, engine::Vec3 worldPos);
    void PlaceAt(StockSpawnObject& pickup, engine::Transform& source);
    void Start(engine::Routine routine);
    void EndFlight(bool counted);

    engine::Routine UISpawnFlight(engine::Ref<StockSpawnObject> pickup,
                                  engine::Ref<engine::SceneObject> target, float downScaleRate,
                                  EndCallback end);
    engine::Routine UISpendFlight(engine::Ref<StockSpawnObject> pickup,
                                  engine::Ref<engine::SceneObject> target, float downScaleRate,
                                  bool isLastParticle, EndCallback end);
    // Both interface flights end by gliding to the parent's origin in 0.3 s.
    engine::Routine Glide(engine::Ref<StockSpawnObject> pickup, float downScaleRate,
                          std::function<bool()> overLimit);
    engine::Routine Flight3D(engine::Ref<StockSpawnObject> pickup, engine::Ref<engine::SceneObject> target,
                             float downScaleRate, bool withPhysics, EndCallback end);
    engine::Routine CustomFlight(engine::Ref<engine::SceneObject> object, ICustomStock* customStock,
                                 engine::Ref<engine::SceneObject> target, EndCallback end,
                                 float downScaleRate);

    int _movingObjectCount = 0;
};

}  // namespace KivExtras
