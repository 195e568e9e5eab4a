#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace outside {

// A typed event parameter: text, 64-bit integer or double.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

// The application object of the event-analytics service, once it is set up.
struct AnalyticsApp {
    std::string name;
};

// An event-analytics service with named, typed parameters; it also carries a
// crash reporter. Results of the asynchronous check run on the main thread.
class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    // Null until the dependency check has succeeded.
    virtual const AnalyticsApp* DefaultApp() const = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

enum class ProgressionStatus { Start, Complete, Fail };
enum class TrackingConsent { NotDetermined, Restricted, Denied, Authorized };

// A progression-analytics service: level progression and free-form design
// events; on phones it also asks for the player's tracking consent.
class ProgressionAnalytics {
public:
    virtual ~ProgressionAnalytics() = default;
    virtual void Start() = 0;
    virtual bool StartRequested() const = 0;
    // The answer runs on the main thread.
    virtual void RequestTrackingAuthorization(std::function<void(TrackingConsent)> listener) = 0;
    // Receive the ad-mediation service's impression-level revenue.
    virtual void SubscribeToAdImpressions() = 0;
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view name) = 0;
    virtual void DesignEvent(std::string_view name) = 0;
};

// An app-events service that counts application activations.
class AppEvents {
public:
    virtual ~AppEvents() = default;
    virtual bool IsInitialized() const = 0;
    // onHideGame(shown) asks the game to stop or resume while the service covers it.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
};

struct AttributionRecord {
    std::string trackerName;
    std::string network;
    std::string campaign;
};

struct AdRevenueRecord {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

// An attribution service: where the player came from, and ad revenue.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void Start(const std::string& appToken, bool production,
                       std::function<void(const AttributionRecord&)> onAttributionChanged) = 0;
    virtual bool Started() const = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace outside
