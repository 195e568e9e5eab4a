#pragma once

namespace KivCore {

// Base of every bus message. Messages are delivered by the exact type they are
// published as, so this base is a grouping, not a channel: subscribing to
// REvent itself receives nothing that is published as a subclass.
class REvent {
public:
    virtual ~REvent() = default;

protected:
    REvent() = default;
    REvent(const REvent&) = default;
    REvent& operator=(const REvent&) = default;
};

}  // namespace KivCore
