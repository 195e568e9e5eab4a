/*
 * Turns typed calls about levels, tasks, days, ads and purchases into lists of named parameters
 * and hands them to the outside event service. Every event goes through Send, which checks one
 * static flag. That flag is raised by a chain that begins in Initialize: the service checks its
 * dependencies, the callback stores the answer, and a good answer runs InitializeCoreAnalytics,
 * which also starts the remote configuration. Events with the same parameters share a builder in
 * the unnamed namespace, so that a start and its matching finish cannot drift apart.
 */
#include "publisher/sdk/CoreAnalyticsHelper.h"

#include "engine/app/ProcessState.h"
#include "engine/log/Log.h"
#include "outside/OutsideServices.h"
#include "publisher/sdk/CorvaneSettings.h"
#include "publisher/sdk/RemoteConfigHelper.h"

namespace Corvane_SDK {
namespace {

using outside::AnalyticsParameter;
using Keys = CoreAnalyticsHelper::CoreAnalyticsKeys;

AnalyticsParameter Text(const char* name, const std::string& value) {
    return {name, value};
}
// The int64_t parameter widens an int argument before the braces see it, so counts and indexes go
// out as integers and not as floating values.
AnalyticsParameter Integer(const char* name, int64_t value) {
    return {name, value};
}
// Flags travel as the integers 1 and 0, so true for is_rv_used is sent as 1.
AnalyticsParameter Flag(const char* name, bool value) {
    return {name, int64_t{value ? 1 : 0}};
}
// Float arguments such as current_currency are widened to double here; the widening adds no
// precision, so 0.1f goes out as about 0.100000001.
AnalyticsParameter Floating(const char* name, double value) {
    return {name, value};
}

// Used by the started, success and fail events, so all three carry the same five parameters. The
// arguments come with the currency first, but the list is built with the energy first.
std::vector<AnalyticsParameter> LevelParameters(const std::string& level_unique_id, int level_index,
                                                int attempt_id, float current_currency, int current_energy) {
    // The back end expects the energy before the currency.
    return {Text(Keys::level_unique_id, level_unique_id), Integer(Keys::level_index, level_index),
            Integer(Keys::attempt_id, attempt_id), Integer(Keys::current_energy, current_energy),
            Floating(Keys::current_currency, current_currency)};
}

// Shared by task start and task finish; a parameter added here appears in both events.
std::vector<AnalyticsParameter> TaskParameters(int task_index, const std::string& task_type_id,
                                               float task_target, const std::string& level_unique_id,
                                               int level_index) {
    return {Integer(Keys::task_index, task_index), Text(Keys::task_type_id, task_type_id),
            Floating(Keys::task_target, task_target), Text(Keys::level_unique_id, level_unique_id),
            Integer(Keys::level_index, level_index)};
}

// Shared by day start and day finish, which differ only in the event name.
std::vector<AnalyticsParameter> DayParameters(int day_number, const std::string& level_unique_id,
                                              int level_index) {
    return {Integer(Keys::day_number, day_number), Text(Keys::level_unique_id, level_unique_id),
            Integer(Keys::level_index, level_index)};
}

// The caller picks the key for the first parameter: Upgrade passes upgrade_id and Unlock passes
// unlock_id, and the other six are the same for both.
std::vector<AnalyticsParameter> ProgressParameters(const char* idKey, const std::string& id, bool is_rv_used,
                                                   bool is_iap_used, int level_unique_id, int level_index,
                                                   int task_index, int day_number) {
    return {Text(idKey, id),
            Flag(Keys::is_rv_used, is_rv_used),
            Flag(Keys::is_iap_used, is_iap_used),
            Integer(Keys::level_unique_id, level_unique_id),
            Integer(Keys::level_index, level_index),
            Integer(Keys::task_index, task_index),
            Integer(Keys::day_number, day_number)};
}

}  // namespace

void CoreAnalyticsHelper::Initialize() {
    outside::OutsideServices::Events().CheckDependencies([](outside::DependencyStatus status) {
        // Stored before the test, so the reason for a failure can still be read from the field
        // afterwards.
        dependencyStatus = status;
        if (status == outside::DependencyStatus::Available) {
            InitializeCoreAnalytics();
            return;
        }
        // Nothing is retried from here: the flag stays false, Send goes on dropping events, and
        // this path does not start the remote configuration.
        engine::Log::Error(std::string("Failed to resolve Firebase dependencies: ") +
                           outside::DependencyStatusName(status));
    });
}

void CoreAnalyticsHelper::InitializeCoreAnalytics() {
    auto& events = outside::OutsideServices::Events();
    app = events.DefaultApp();
    events.SetCollectionEnabled(true);
    // Raised before RemoteConfigHelper::Initialize is called, so an event logged from that point
    // on already passes the check in Send.
    IsCoreAnalyticsInitialized = true;
    events.SetUncaughtExceptionsFatal(true);
    RemoteConfigHelper::Initialize();
}

// The one place in this class that calls LogEvent. Callers build the parameter list before the
// flag is tested, so a dropped event still costs its construction.
void CoreAnalyticsHelper::Send(const char* event, const std::vector<AnalyticsParameter>& parameters) {
    if (!IsCoreAnalyticsInitialized) return;
    outside::OutsideServices::Events().LogEvent(event, parameters);
}

void CoreAnalyticsHelper::TutorialStart(int tutorial_step_index, const std::string& tutorial_step_id) {
    Send(Keys::tutorial_step_start, {Integer(Keys::tutorial_step_index, tutorial_step_index),
                                     Text(Keys::tutorial_step_id, tutorial_step_id)});
}

void CoreAnalyticsHelper::TutorialEnd(int tutorial_step_index, const std::string& tutorial_step_id) {
    Send(Keys::tutorial_step_finish, {Integer(Keys::tutorial_step_index, tutorial_step_index),
                                      Text(Keys::tutorial_step_id, tutorial_step_id)});
}

void CoreAnalyticsHelper::OnLevelStart(const std::string& level_unique_id, int level_index, int attempt_id,
                                       float current_currency, int current_energy) {
    Send(Keys::level_started,
         LevelParameters(level_unique_id, level_index, attempt_id, current_currency, current_energy));
}

void CoreAnalyticsHelper::OnLevelSuccess(const std::string& level_unique_id, int level_index, int attempt_id,
                                         float current_currency, int current_energy) {
    Send(Keys::level_success,
         LevelParameters(level_unique_id, level_index, attempt_id, current_currency, current_energy));
}

void CoreAnalyticsHelper::OnLevelFailed(const std::string& level_unique_id, int level_index, int attempt_id,
                                        float current_currency, int current_energy) {
    Send(Keys::level_fail,
         LevelParameters(level_unique_id, level_index, attempt_id, current_currency, current_energy));
}

void CoreAnalyticsHelper::OnAdImpressed(double revenue, const std::string& AdUnitIdentifier,
                                        const std::string& NetworkName, const std::string& Placement,
                                        const std::string& currency) {
    // Send makes the same test; returning here as well skips the settings lookup in GetAdType and
    // the building of the list.
    if (!IsCoreAnalyticsInitialized) return;
    // The platform is a fixed text. The ad unit identifier is not sent itself, only the format
    // GetAdType derives from it, and the placement goes out under ad_unit_name.
    Send(Keys::ad_impression,
         {Text(Keys::ad_platform, "Applovin"), Text(Keys::ad_source, NetworkName),
          Text(Keys::ad_format, GetAdType(AdUnitIdentifier)), Text(Keys::ad_unit_name, Placement),
          Text(Keys::currency, currency), Floating(Keys::value, revenue)});
}

void CoreAnalyticsHelper::OnAdvantageGranted(const std::string& advantage_type, int advantage_amount,
                                             bool is_rv_used, bool is_iap_used, int level_unique_id,
                                             int level_index, int task_index, int day_number) {
    // Built in place because the amount sits between the type and the flags; the remaining
    // parameters follow the order used by ProgressParameters.
    Send(Keys::advantage_used,
         {Text(Keys::advantage_type, advantage_type), Integer(Keys::advantage_amount, advantage_amount),
          Flag(Keys::is_rv_used, is_rv_used), Flag(Keys::is_iap_used, is_iap_used),
          Integer(Keys::level_unique_id, level_unique_id), Integer(Keys::level_index, level_index),
          Integer(Keys::task_index, task_index), Integer(Keys::day_number, day_number)});
}

void CoreAnalyticsHelper::Upgrade(const std::string& upgrade_id, bool is_rv_used, bool is_iap_used,
                                  int level_unique_id, int level_index, int task_index, int day_number) {
    Send(Keys::upgrade, ProgressParameters(Keys::upgrade_id, upgrade_id, is_rv_used, is_iap_used,
                                           level_unique_id, level_index, task_index, day_number));
}

void CoreAnalyticsHelper::Unlock(const std::string& unlock_id, bool is_rv_used, bool is_iap_used,
                                 int level_unique_id, int level_index, int task_index, int day_number) {
    Send(Keys::unlock, ProgressParameters(Keys::unlock_id, unlock_id, is_rv_used, is_iap_used,
                                          level_unique_id, level_index, task_index, day_number));
}

void CoreAnalyticsHelper::HintUsed(const std::string& hint_type, int level_unique_id, int level_index,
                                   int attempt_id, bool is_rv_used, bool is_iap_used) {
    // A hint carries the attempt in place of the task and day, so ProgressParameters does not fit
    // it.
    Send(Keys::hint_used, {Text(Keys::hint_type, hint_type), Integer(Keys::level_unique_id, level_unique_id),
                           Integer(Keys::level_index, level_index), Integer(Keys::attempt_id, attempt_id),
                           Flag(Keys::is_rv_used, is_rv_used), Flag(Keys::is_iap_used, is_iap_used)});
}

void CoreAnalyticsHelper::OnTaskStarted(int task_index, const std::string& task_type_id, float task_target,
                                        const std::string& level_unique_id, int level_index) {
    Send(Keys::task_start,
         TaskParameters(task_index, task_type_id, task_target, level_unique_id, level_index));
}

void CoreAnalyticsHelper::OnTaskFinished(int task_index, const std::string& task_type_id, float task_target,
                                         const std::string& level_unique_id, int level_index) {
    Send(Keys::task_finish,
         TaskParameters(task_index, task_type_id, task_target, level_unique_id, level_index));
}

void CoreAnalyticsHelper::OnDayStarted(int day_number, const std::string& level_unique_id, int level_index) {
    Send(Keys::day_start, DayParameters(day_number, level_unique_id, level_index));
}

void CoreAnalyticsHelper::OnDayFinish(int day_number, const std::string& level_unique_id, int level_index) {
    Send(Keys::day_finish, DayParameters(day_number, level_unique_id, level_index));
}

void CoreAnalyticsHelper::OnCustomMilestoneReached(const std::string& id, int level) {
    // The level argument is sent as milestone_index, not as level_index.
    Send(Keys::custom_milestone_reached,
         {Text(Keys::milestone_id, id), Integer(Keys::milestone_index, level)});
}

void CoreAnalyticsHelper::GameplayTime(int duration) {
    // The number is sent as given, with no conversion, so the unit is the one the caller uses.
    Send(Keys::gameplay_time, {Integer(Keys::duration, duration)});
}

std::string CoreAnalyticsHelper::GetAdType(const std::string& sended) {
    // Stands in when there is no settings instance, so the comparisons below need no null checks.
    // It is static and so built only once.
    static const CorvaneSettings kNoSettings;
    const CorvaneSettings* settings = CorvaneSettings::Instance();
    if (!settings) settings = &kNoSettings;
    // The order decides when one identifier is configured twice: an identifier set for both banner
    // and rewarded is reported as "Banner".
    if (sended == settings->BannerId()) return "Banner";
    if (sended == settings->RewardedId()) return "Rewarded";
    if (sended == settings->InterstitialId()) return "Interstitial";
    return "Unknown";
}

// Puts the three static fields back to the values they are declared with; from then on events are
// dropped until the service is started again.
void CoreAnalyticsHelper::ResetForTests() {
    IsCoreAnalyticsInitialized = false;
    dependencyStatus = outside::DependencyStatus::UnavailableOther;
    app = nullptr;
}

}  // namespace Corvane_SDK

// Registers the reset under this class's name, because static fields otherwise keep their values
// for as long as the process runs.
ENGINE_PROCESS_STATE(4, "CoreAnalyticsHelper", [] { Corvane_SDK::CoreAnalyticsHelper::ResetForTests(); })
