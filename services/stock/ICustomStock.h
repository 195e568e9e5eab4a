#pragma once

namespace engine {
class Transform;
class RigidBody;
class Collider;
}  // namespace engine

namespace KivExtras {

// A scene object that can be flown to a counter like a pickup.
class ICustomStock {
public:
    virtual ~ICustomStock() = default;
    virtual engine::Transform* GetTransform() = 0;
    virtual engine::RigidBody* GetRigidBody() = 0;  // may be null
    virtual engine::Collider* GetCollider() = 0;    // may be null
    virtual void ActivateDisable() = 0;
    virtual void Dispose() = 0;
};

}  // namespace KivExtras
