/*
 * Declares the messages that accompany a stage change. The outer struct only groups them, as its
 * deleted constructor shows; each message is built from a stage reference, which it takes by value
 * and moves into its own field.
 */
#pragma once

#include <utility>

#include "core/events/REvent.h"
#include "engine/scene/Ref.h"

namespace Project {

// The name is enough here: the messages only hold a reference to the stage.
class StageBase;

struct StageREvents {
    StageREvents() = delete;

    // Published once the new stage has been instantiated and built.
    struct StageChangeProcessStartedREvent final : KivCore::REvent {
        explicit StageChangeProcessStartedREvent(engine::Ref<StageBase> stage) : Stage(std::move(stage)) {}
        engine::Ref<StageBase> Stage;
    };
    struct StageChangeProcessFinishedREvent final : KivCore::REvent {
        explicit StageChangeProcessFinishedREvent(engine::Ref<StageBase> stage) : Stage(std::move(stage)) {}
        engine::Ref<StageBase> Stage;
    };
    struct StageChangedREvent final : KivCore::REvent {
        explicit StageChangedREvent(engine::Ref<StageBase> stage) : Stage(std::move(stage)) {}
        engine::Ref<StageBase> Stage;
    };
};

}  // namespace Project
