/*
 * Defines the events for the start and the end of a drag; each carries a plain pointer to the
 * draggable, and DragREvents only groups them.
 */
#pragma once

#include "core/events/REvent.h"

namespace Project {

class IDraggable;

struct DragREvents {
    DragREvents() = delete;

    struct DragStartedREvent final : KivCore::REvent {
        explicit DragStartedREvent(IDraggable* draggable) : Draggable(draggable) {}
        IDraggable* Draggable;
    };
    struct DragEndedREvent final : KivCore::REvent {
        explicit DragEndedREvent(IDraggable* draggable) : Draggable(draggable) {}
        IDraggable* Draggable;
    };
};

}  // namespace Project
