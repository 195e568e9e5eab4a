#pragma once

#include <utility>

#include "core/events/REvent.h"
#include "engine/scene/Ref.h"

namespace Project {

class BallCollector;

// Messages of the collector controller. BallCollectorController reaches them
// under its own name with a member alias:
//   using CollectorSrtREvent = BallCollectorControllerREvents::CollectorSrtREvent;
struct BallCollectorControllerREvents {
    BallCollectorControllerREvents() = delete;

    // Names the collector that receives the next collector level.
    struct CollectorSrtREvent final : KivCore::REvent {
        explicit CollectorSrtREvent(engine::Ref<BallCollector> collector) : Collector(std::move(collector)) {}
        engine::Ref<BallCollector> Collector;
    };
};

}  // namespace Project
