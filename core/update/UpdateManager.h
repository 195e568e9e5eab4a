#pragma once

#include <cstddef>
#include <vector>

#include "core/managers/KManagerBase.h"
#include "core/update/IUpdateable.h"
#include "engine/scene/Ref.h"

namespace KivCore {

// Calls registered clients from its own frame, physics-step and late-frame
// hooks, in registration order, over a snapshot taken at the start of each
// tick: a client registered during a tick first runs in the next one, one
// unregistered during a tick still runs in it. Registrations are process-wide
// and shared by every UpdateManager; one active manager is expected.
//
// A client that is an engine object is never called once it is destroyed,
// registered or not; a plain client must unregister before it goes away.
// An exception from a client ends that tick and leaves through the hook.
class UpdateManager : public KManagerBase {
public:
    static void Register(IUpdateable* client);
    static void Register(IFixedUpdateable* client);
    static void Register(ILateUpdateable* client);
    static void Unregister(IUpdateable* client);
    static void Unregister(IFixedUpdateable* client);
    static void Unregister(ILateUpdateable* client);

    static void TickUpdate();
    static void TickFixedUpdate();
    static void TickLateUpdate();

    static size_t UpdateCount() { return _updateReadyTable.size(); }
    static size_t FixedUpdateCount() { return _fixedUpdateReadyTable.size(); }
    static size_t LateUpdateCount() { return _lateUpdateReadyTable.size(); }

    // Tests only: drops every registration, as at process start.
    static void ResetProcessStateForTests();

    void OnFrame() override { TickUpdate(); }
    void OnPhysicsStep() override { TickFixedUpdate(); }
    void OnLateFrame() override { TickLateUpdate(); }

    template <class I>
    struct Client {
        I* client = nullptr;
        engine::LifeHandle life;                       // set when the client is an engine object
        const engine::Component* component = nullptr;  // set when it is a component

        bool Freed() const { return life && !life->alive; }
        bool Callable() const {
            if (!life) return true;
            return life->alive && !(component && component->IsDestroying());
        }
    };
    template <class I>
    using ClientList = std::vector<Client<I>>;

private:
    static inline ClientList<IUpdateable> _updateReadyTable, _updateCleanTable, _updateTable;
    static inline ClientList<IFixedUpdateable> _fixedUpdateReadyTable, _fixedUpdateCleanTable,
        _fixedUpdateTable;
    static inline ClientList<ILateUpdateable> _lateUpdateReadyTable, _lateUpdateCleanTable, _lateUpdateTable;
};

}  // namespace KivCore
