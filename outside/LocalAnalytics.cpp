/*
 * Plays the part of the analytics, app-events and attribution services on the local machine. Calls
 * that would send data append a record to a file instead, each tagged with a "kind" so that a
 * reader can tell them apart. Answers the real services would give later go through
 * ServiceResults::Post rather than being called directly. The outcome of each answer is copied
 * when the request is made, so changing a setting afterwards does not alter an answer already on
 * its way.
 */
#include "outside/LocalAnalytics.h"

#include "outside/ServiceResults.h"

namespace outside {
namespace {

engine::Json Record(std::string_view kind) {
    engine::Json record = engine::Json::object();
    record["kind"] = std::string(kind);
    return record;
}

const char* ProgressionName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    // Reached only by a value outside the enum; leaving out a default case lets the compiler warn
    // when a new status has no name.
    return "";
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // A value outside the enum is reported as the general failure.
    return "UnavailableOther";
}

// ready_ changes at once, before the answer is delivered, and it stays set: a later check with a
// failing status does not clear it.
void LocalEventAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    DependencyStatus status = status_;
    ready_ = ready_ || status == DependencyStatus::Available;
    ServiceResults::Post([done = std::move(done), status] {
        if (done) done(status);
    });
}

void LocalEventAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    // Events logged while collection is off are dropped, not kept for later.
    if (!collecting_) return;
    engine::Json record = Record("event");
    record["name"] = std::string(name);
    engine::Json params = engine::Json::object();
    // Visiting the variant keeps each value's own type, so an integer is stored as a number and
    // not as text. If two parameters share a name, the later one wins.
    for (const auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    record["parameters"] = std::move(params);
    file_.Append(record);
}

// Repeated calls are ignored, so each object writes one start record at most.
void LocalProgressionAnalytics::Start() {
    if (started_) return;
    started_ = true;
    file_.Append(Record("start"));
}

// The listener may be empty; the answer is then posted but does nothing.
void LocalProgressionAnalytics::RequestTrackingAuthorization(std::function<void(TrackingConsent)> listener) {
    TrackingConsent consent = consent_;
    ServiceResults::Post([listener = std::move(listener), consent] {
        if (listener) listener(consent);
    });
}

void LocalProgressionAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view name) {
    engine::Json record = Record("progression");
    record["status"] = ProgressionName(status);
    record["name"] = std::string(name);
    file_.Append(record);
}

void LocalProgressionAnalytics::DesignEvent(std::string_view name) {
    engine::Json record = Record("design");
    record["name"] = std::string(name);
    file_.Append(record);
}

// onHideGame is kept straight away, but initialized_ changes only when the posted answer runs.
// onInitComplete is called after a failed start as well, so the caller has to ask IsInitialized()
// for the result. The posted call uses this object, which must still exist by then.
void LocalAppEvents::Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideGame) {
    onHideGame_ = std::move(onHideGame);
    bool succeeds = initSucceeds_;
    ServiceResults::Post([this, succeeds, done = std::move(onInitComplete)] {
        initialized_ = succeeds;
        if (done) done();
    });
}

void LocalAppEvents::ActivateApp() {
    // Activations before the answer has arrived, or after a failed start, leave no record.
    if (initialized_) file_.Append(Record("activate"));
}

void LocalAttribution::Start(const std::string& appToken, bool production,
                             std::function<void(const AttributionRecord&)> onAttributionChanged) {
    started_ = true;
    engine::Json record = Record("start");
    // The token is a credential: it is never written out in clear.
    record["appTokenSet"] = !appToken.empty();
    record["environment"] = production ? "production" : "sandbox";
    file_.Append(record);
    // The answer is the same for every start: an organic install with an empty campaign.
    ServiceResults::Post([onAttributionChanged = std::move(onAttributionChanged)] {
        if (onAttributionChanged) onAttributionChanged(AttributionRecord{"Organic", "Organic", ""});
    });
}

// Revenue and currency are written as given, with no conversion.
void LocalAttribution::TrackAdRevenue(const AdRevenueRecord& r) {
    engine::Json record = Record("ad_revenue");
    record["source"] = r.source;
    record["revenue"] = r.revenue;
    record["currency"] = r.currency;
    record["network"] = r.network;
    record["adUnit"] = r.adUnit;
    record["placement"] = r.placement;
    file_.Append(record);
}

}  // namespace outside
