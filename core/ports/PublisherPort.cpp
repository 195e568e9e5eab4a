#include "core/ports/PublisherPort.h"
#include "engine/app/ProcessState.h"

namespace KivCore {
namespace {

std::shared_ptr<IPublisherPort>& Installed() {
    static std::shared_ptr<IPublisherPort> port;
    return port;
}

}  // namespace

IPublisherPort& PublisherPort::Get() {
    static IPublisherPort noService;
    auto& port = Installed();
    return port ? *port : noService;
}

void PublisherPort::Install(std::shared_ptr<IPublisherPort> port) {
    Installed() = std::move(port);
}

}  // namespace KivCore

ENGINE_PROCESS_STATE(1, "PublisherPort", [] { KivCore::PublisherPort::Install(nullptr); })
