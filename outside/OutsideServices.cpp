#include "outside/OutsideServices.h"

#include "engine/app/ProcessState.h"
#include "outside/LocalAnalytics.h"
#include "outside/LocalRemoteConfig.h"
#include "outside/ServiceResults.h"
#include "outside/SimulatedAdMediation.h"

namespace outside {
namespace {

struct Registry {
    std::shared_ptr<AdMediation> ads;
    std::shared_ptr<Attribution> attribution;
    std::shared_ptr<EventAnalytics> events;
    std::shared_ptr<ProgressionAnalytics> progression;
    std::shared_ptr<AppEvents> appEvents;
    std::shared_ptr<RemoteConfigService> remoteConfig;
    std::shared_ptr<StoreReview> review;
};

// A function-local static is built on first use, so the registry is ready even for code that runs
// during static initialisation.
Registry& Services() {
    static Registry registry;
    return registry;
}

// Interface is deduced from the slot, but StandIn has to be named by the caller and must be
// constructible without arguments. There is no lock around the test and the creation, which is why
// the main-thread rule matters.
template <class Interface, class StandIn>
Interface& Get(std::shared_ptr<Interface>& slot) {
    if (!slot) slot = std::make_shared<StandIn>();
    return *slot;
}

}  // namespace

AdMediation& OutsideServices::Ads() {
    return Get<AdMediation, SimulatedAdMediation>(Services().ads);
}
Attribution& OutsideServices::AttributionService() {
    return Get<Attribution, LocalAttribution>(Services().attribution);
}
EventAnalytics& OutsideServices::Events() {
    return Get<EventAnalytics, LocalEventAnalytics>(Services().events);
}
ProgressionAnalytics& OutsideServices::Progression() {
    return Get<ProgressionAnalytics, LocalProgressionAnalytics>(Services().progression);
}
AppEvents& OutsideServices::AppActivation() {
    return Get<AppEvents, LocalAppEvents>(Services().appEvents);
}
RemoteConfigService& OutsideServices::RemoteConfig() {
    return Get<RemoteConfigService, LocalRemoteConfig>(Services().remoteConfig);
}
StoreReview& OutsideServices::Review() {
    return Get<StoreReview, LocalStoreReview>(Services().review);
}

void OutsideServices::SetAds(std::shared_ptr<AdMediation> service) {
    Services().ads = std::move(service);
}
void OutsideServices::SetAttribution(std::shared_ptr<Attribution> service) {
    Services().attribution = std::move(service);
}
void OutsideServices::SetEvents(std::shared_ptr<EventAnalytics> service) {
    Services().events = std::move(service);
}
void OutsideServices::SetProgression(std::shared_ptr<ProgressionAnalytics> service) {
    Services().progression = std::move(service);
}
void OutsideServices::SetAppEvents(std::shared_ptr<AppEvents> service) {
    Services().appEvents = std::move(service);
}
void OutsideServices::SetRemoteConfig(std::shared_ptr<RemoteConfigService> service) {
    Services().remoteConfig = std::move(service);
}
void OutsideServices::SetReview(std::shared_ptr<StoreReview> service) {
    Services().review = std::move(service);
}

void OutsideServices::ResetForTests() {
    // Queued results can carry a pointer to the service that posted them, so they go together with
    // the services.
    ServiceResults::ClearForTests();
    Services() = Registry{};
}

}  // namespace outside

ENGINE_PROCESS_STATE(0, "OutsideServices", [] { outside::OutsideServices::ResetForTests(); })
