/*
 * Holds the state of four local analytics and attribution services in plain members: a few flags,
 * the answers they were built with, and one JsonLinesFile each. The setters defined here just
 * store a flag and the matching getters read it back, so they have no effect outside the object.
 * Every flag that records progress starts false. The four file names differ, so the records of one
 * service do not mix with those of another.
 */
#pragma once

#include <string>
#include <vector>

#include "outside/AnalyticsServices.h"
#include "outside/JsonLinesFile.h"

namespace outside {

// Local stand-ins for the analytics and attribution services: what they are
// sent is appended as JSON lines to files in the data folder.

class LocalEventAnalytics : public EventAnalytics {
public:
    static constexpr const char* kFileName = "analytics_events.jsonl";
    // The default argument is needed: OutsideServices creates this class through std::make_shared
    // without arguments.
    explicit LocalEventAnalytics(DependencyStatus status = DependencyStatus::Available) : status_(status) {}

    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    // Null while ready_ is false, as it is on a new object, so callers must check the result.
    // Otherwise it points at a member and is valid only as long as this service lives.
    const AnalyticsApp* DefaultApp() const override { return ready_ ? &app_ : nullptr; }
    void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
    void SetUncaughtExceptionsFatal(bool fatal) override { fatalCrashes_ = fatal; }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

    bool CollectionEnabled() const { return collecting_; }
    bool UncaughtExceptionsFatal() const { return fatalCrashes_; }
    // A reference to the service's own member, so it must not be kept longer than the service.
    JsonLinesFile& File() { return file_; }

private:
    DependencyStatus status_;
    bool ready_ = false;
    bool collecting_ = false;
    bool fatalCrashes_ = false;
    AnalyticsApp app_{"[DEFAULT]"};
    JsonLinesFile file_{kFileName};
};

class LocalProgressionAnalytics : public ProgressionAnalytics {
public:
    static constexpr const char* kFileName = "progression_events.jsonl";
    // The consent answer is a setting of the stand-in.
    explicit LocalProgressionAnalytics(TrackingConsent consent = TrackingConsent::Authorized)
        : consent_(consent) {}

    void Start() override;
    bool StartRequested() const override { return started_; }
    void RequestTrackingAuthorization(std::function<void(TrackingConsent)> listener) override;
    // Only remembers that the request was made, for SubscribedToAdImpressions to report.
    void SubscribeToAdImpressions() override { impressions_ = true; }
    void ProgressionEvent(ProgressionStatus status, std::string_view name) override;
    void DesignEvent(std::string_view name) override;

    bool SubscribedToAdImpressions() const { return impressions_; }
    JsonLinesFile& File() { return file_; }

private:
    TrackingConsent consent_;
    bool started_ = false;
    bool impressions_ = false;
    JsonLinesFile file_{kFileName};
};

class LocalAppEvents : public AppEvents {
public:
    static constexpr const char* kFileName = "app_events.jsonl";
    // The argument is only stored: a new object reports IsInitialized() as false even when it is
    // true.
    explicit LocalAppEvents(bool initSucceeds = true) : initSucceeds_(initSucceeds) {}

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onHideGame) override;
    void ActivateApp() override;

    // What the service would do when it covers the game and when it leaves.
    void SimulateHideGame(bool shown) {
        // The handler is empty on a new object and calling an empty std::function throws, hence
        // the test.
        if (onHideGame_) onHideGame_(shown);
    }
    JsonLinesFile& File() { return file_; }

private:
    bool initSucceeds_;
    bool initialized_ = false;
    std::function<void(bool)> onHideGame_;
    JsonLinesFile file_{kFileName};
};

class LocalAttribution : public Attribution {
public:
    static constexpr const char* kFileName = "attribution.jsonl";

    void Start(const std::string& appToken, bool production,
               std::function<void(const AttributionRecord&)> onAttributionChanged) override;
    bool Started() const override { return started_; }
    void TrackAdRevenue(const AdRevenueRecord& record) override;
    JsonLinesFile& File() { return file_; }

private:
    bool started_ = false;
    JsonLinesFile file_{kFileName};
};

}  // namespace outside
