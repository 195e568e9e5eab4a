#include "gameplay/stage/StageHook.h"

#include "engine/routines/RoutineSystem.h"

namespace Project {

engine::Routine StageHook::Invoke(engine::LifeLink owner) const {
    // A copy: a callback may add to the hook while it runs.
    std::vector<Callback> callbacks = callbacks_;
    engine::Routine last;
    for (size_t i = 0; i < callbacks.size(); ++i) {
        engine::Routine routine = callbacks[i] ? callbacks[i]() : engine::Routine{};
        if (i + 1 == callbacks.size()) {
            last = std::move(routine);
        } else if (routine.Valid()) {
            if (engine::World* world = engine::World::Current())
                world->Get<engine::RoutineSystem>().Start(owner, std::move(routine));
        }
    }
    return last;
}

}  // namespace Project
