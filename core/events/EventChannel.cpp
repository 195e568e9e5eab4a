#include "core/events/EventChannel.h"

#include <mutex>

#include "engine/app/ProcessState.h"

namespace KivCore {
namespace {

// Guards the table of channels; deliveries themselves run without the lock so
// that a handler may publish again.
std::mutex& ChannelsLock() {
    static std::mutex* lock = new std::mutex();
    return *lock;
}

std::vector<EventChannelBase*>& Channels() {
    static auto* channels = new std::vector<EventChannelBase*>();
    return *channels;
}

}  // namespace

EventChannelBase::EventChannelBase() {
    std::lock_guard<std::mutex> guard(ChannelsLock());
    Channels().push_back(this);
}

void EventChannelBase::Clear() {
    ++generation_;
    EndAll();
    dirty_ = true;
    if (delivering_ == 0) Compact();
}

void EventChannelBase::ClearAll() {
    std::vector<EventChannelBase*> channels;
    {
        std::lock_guard<std::mutex> guard(ChannelsLock());
        channels = Channels();
    }
    for (EventChannelBase* c : channels) c->Clear();
}

}  // namespace KivCore

ENGINE_PROCESS_STATE(1, "RBuss", [] { KivCore::EventChannelBase::ClearAll(); })
