/*
 * Event types for the start and finish of the whole tutorial and of its single tasks; the task
 * events carry the task itself, so a listener knows which one is meant.
 */
#pragma once

#include <utility>

#include "core/events/REvent.h"
#include "engine/scene/Ref.h"

namespace KivExtras {

class KTutorialTask;

struct KTutorialREvents {
    // Never instantiated: the struct only scopes the event names.
    KTutorialREvents() = delete;

    struct TutorialStartedREvent final : KivCore::REvent {};
    struct TutorialFinishedREvent final : KivCore::REvent {};
    struct TaskActivatedREvent final : KivCore::REvent {
        explicit TaskActivatedREvent(engine::Ref<KTutorialTask> task) : Task(std::move(task)) {}
        engine::Ref<KTutorialTask> Task;
    };
    struct TaskCompletedREvent final : KivCore::REvent {
        explicit TaskCompletedREvent(engine::Ref<KTutorialTask> task) : Task(std::move(task)) {}
        engine::Ref<KTutorialTask> Task;
    };
};

}  // namespace KivExtras
