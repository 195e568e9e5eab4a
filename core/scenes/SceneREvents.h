/*
 * Defines the bus messages for the two ends of a scene change; each owns its name string, so it
 * does not depend on the sender's view staying valid.
 */
#pragma once

#include <string>
#include <utility>

#include "core/events/REvent.h"

namespace KivCore {

struct SceneREvents {
    SceneREvents() = delete;

    struct SceneChangeStartedREvent final : REvent {
        explicit SceneChangeStartedREvent(std::string newSceneName) : NewSceneName(std::move(newSceneName)) {}
        std::string NewSceneName;
    };
    struct SceneChangeFinishedREvent final : REvent {
        explicit SceneChangeFinishedREvent(std::string newSceneName)
            : NewSceneName(std::move(newSceneName)) {}
        std::string NewSceneName;
    };
};

}  // namespace KivCore
