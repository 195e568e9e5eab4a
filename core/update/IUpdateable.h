#pragma once

namespace KivCore {

// Clients of the update loop, one per timing.
class IUpdateable {
public:
    virtual ~IUpdateable() = default;
    // Once per rendered frame.
    virtual void ManagedUpdate() = 0;
};

class IFixedUpdateable {
public:
    virtual ~IFixedUpdateable() = default;
    // Once per physics step.
    virtual void ManagedFixedUpdate() = 0;
};

class ILateUpdateable {
public:
    virtual ~ILateUpdateable() = default;
    // Once per frame, after all per-frame work.
    virtual void ManagedLateUpdate() = 0;
};

}  // namespace KivCore
