/*
 * Holds a ready, a clean and a run table for each kind of client. Registering and unregistering
 * touch the ready table alone; a tick purges it, copies it to the clean table and from there to
 * the run table, which it walks. Callbacks can therefore change registrations without moving the
 * entries being walked. Whether an engine object may still be called is read from the life handle
 * stored at registration, not from the client pointer.
 */
#include "core/update/UpdateManager.h"

#include <algorithm>

#include "core/util/Errors.h"
#include "engine/app/ProcessState.h"

namespace KivCore {
namespace {

// Throws on null before anything is stored. A client that is no engine object keeps an empty life
// handle, and so counts as callable until it is unregistered.
template <class I>
UpdateManager::Client<I> MakeClient(I* client) {
    if (!client) throw ArgumentError("Value cannot be null. (Parameter 'client')");
    UpdateManager::Client<I> entry;
    entry.client = client;
    // Interfaces are polymorphic, so this finds the engine object a client is part of.
    if (auto* object = dynamic_cast<engine::Object*>(client)) {
        entry.life = object->Life();
        entry.component = dynamic_cast<const engine::Component*>(object);
    }
    return entry;
}

// Does not look for an earlier entry: a client registered twice is called twice per tick.
template <class I>
void Add(UpdateManager::ClientList<I>& ready, I* client) {
    ready.push_back(MakeClient(client));
}

// Takes out the first matching entry, so a client registered twice needs two calls. A client that
// is not found is ignored.
template <class I>
void Remove(UpdateManager::ClientList<I>& ready, I* client) {
    if (!client) throw ArgumentError("Value cannot be null. (Parameter 'client')");
    // A freed client's address may have been reused by the one unregistering now.
    auto it = std::find_if(ready.begin(), ready.end(),
                           [client](const auto& entry) { return entry.client == client && !entry.Freed(); });
    if (it != ready.end()) ready.erase(it);
}

// The lists are cleared and refilled in place, so once they have grown to the
// number of clients a tick allocates nothing.
template <class I, class Call>
void Tick(UpdateManager::ClientList<I>& ready, UpdateManager::ClientList<I>& clean,
          UpdateManager::ClientList<I>& run, Call call) {
    // Freed clients go before the copy, so the counts can include them until the next tick. Plain
    // clients have no life handle and are never dropped here.
    std::erase_if(ready, [](const auto& entry) { return entry.Freed(); });
    clean.assign(ready.begin(), ready.end());
    run.clear();
    for (const auto& entry : clean)
        if (entry.client) run.push_back(entry);
    // Callable is asked right before each call because an earlier client may destroy a later one:
    // if A destroys B in a run of A, B, C, then B is skipped and C still runs.
    for (const auto& entry : run)
        if (entry.Callable()) call(*entry.client);
}

}  // namespace

void UpdateManager::Register(IUpdateable* client) {
    Add(_updateReadyTable, client);
}
void UpdateManager::Register(IFixedUpdateable* client) {
    Add(_fixedUpdateReadyTable, client);
}
void UpdateManager::Register(ILateUpdateable* client) {
    Add(_lateUpdateReadyTable, client);
}
void UpdateManager::Unregister(IUpdateable* client) {
    Remove(_updateReadyTable, client);
}
void UpdateManager::Unregister(IFixedUpdateable* client) {
    Remove(_fixedUpdateReadyTable, client);
}
void UpdateManager::Unregister(ILateUpdateable* client) {
    Remove(_lateUpdateReadyTable, client);
}

void UpdateManager::TickUpdate() {
    Tick(_updateReadyTable, _updateCleanTable, _updateTable, [](IUpdateable& c) { c.ManagedUpdate(); });
}

void UpdateManager::TickFixedUpdate() {
    Tick(_fixedUpdateReadyTable, _fixedUpdateCleanTable, _fixedUpdateTable,
         [](IFixedUpdateable& c) { c.ManagedFixedUpdate(); });
}

void UpdateManager::TickLateUpdate() {
    Tick(_lateUpdateReadyTable, _lateUpdateCleanTable, _lateUpdateTable,
         [](ILateUpdateable& c) { c.ManagedLateUpdate(); });
}

// The clean and run tables are cleared too, since they keep the entries of the last tick, life
// handles included.
void UpdateManager::ResetProcessStateForTests() {
    _updateReadyTable.clear();
    _updateCleanTable.clear();
    _updateTable.clear();
    _fixedUpdateReadyTable.clear();
    _fixedUpdateCleanTable.clear();
    _fixedUpdateTable.clear();
    _lateUpdateReadyTable.clear();
    _lateUpdateCleanTable.clear();
    _lateUpdateTable.clear();
}

}  // namespace KivCore

ENGINE_PROCESS_STATE(1, "UpdateManager", [] { KivCore::UpdateManager::ResetProcessStateForTests(); })
