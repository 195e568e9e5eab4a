#pragma once

#include <cstdint>

namespace engine {

// State that outlives a World: registries, caches, static singletons, the
// shared random source. Each owner registers, next to its state, how to bring
// it back to what a fresh process has, so one call resets everything the
// program links; tests run many games in one process and start each from it.
class ProcessState {
public:
    ProcessState() = delete;

    using ResetFunction = void (*)();

    // Lower layers first (engine 0, framework 1, services 2, gameplay 3,
    // publisher 4, game 5), then by name, whatever the static
    // initialisation order. Returns true, for use in a static initialiser.
    static bool Register(int layer, const char* name, ResetFunction reset);

    // Runs every registered reset, then seeds the shared random source.
    static void ResetAll(std::uint64_t seed = 0);
};

}  // namespace engine

// At namespace scope in the .cpp that owns the state.
#define ENGINE_PROCESS_STATE_CAT2(a, b) a##b
#define ENGINE_PROCESS_STATE_CAT(a, b) ENGINE_PROCESS_STATE_CAT2(a, b)
#define ENGINE_PROCESS_STATE(layer, name, reset)                                               \
    namespace {                                                                                \
    [[maybe_unused]] const bool ENGINE_PROCESS_STATE_CAT(kProcessStateRegistered_, __LINE__) = \
        ::engine::ProcessState::Register(layer, name, reset);                                  \
    }
