#pragma once

#include <cstddef>
#include <functional>

#include "engine/scene/World.h"

namespace outside {

// Outside services finish their work on threads of their own; what they hand
// back waits here and runs on the main thread at the start of the next frame,
// before input, so no state of the game is ever touched off the main thread.
class ServiceResults {
public:
    // Safe from any thread. A result posted from the main thread while a world
    // is running makes sure that world drains the queue.
    static void Post(std::function<void()> result);
    // Main thread only: runs the result once `seconds` of real time have
    // passed (at once into the queue without a world).
    static void PostAfter(double seconds, std::function<void()> result);
    // Runs what was queued before the call; results they post wait for the next drain.
    static size_t Drain();
    static size_t Pending();
    // Tests only: drops every queued result.
    static void ClearForTests();
};

// Drains ServiceResults at the start of every frame of its world.
class ServiceResultPump : public engine::WorldSystem {
public:
    static constexpr int kOrder = -1100;
    explicit ServiceResultPump(engine::World&) {}
    void OnInput() override { ServiceResults::Drain(); }
};

}  // namespace outside
