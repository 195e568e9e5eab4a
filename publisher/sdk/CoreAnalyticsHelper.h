/*
 * Declares the typed event calls, the names they send and the static state that gates them.
 * Nothing here belongs to an instance: one flag, one status and one app pointer serve the whole
 * process. Call Initialize first; an event call made before the flag is up returns without effect
 * and reports nothing to its caller.
 */
#pragma once

#include <string>
#include <vector>

#include "outside/AnalyticsServices.h"
#include "publisher/sdk/HelperBase.h"

namespace Corvane_SDK {

// The core analytics service: typed events, the crash reporter, and through
// them the remote configuration. Every event is dropped, not queued, until
// the service's dependency check has succeeded.
class CoreAnalyticsHelper : public HelperBase {
public:
    // The first block holds event names and the second parameter names. Each text equals the name
    // of its constant, but only the text is sent: renaming a constant leaves the data as it was,
    // while editing a text changes what the back end receives.
    struct CoreAnalyticsKeys {
        static constexpr const char* tutorial_step_start = "tutorial_step_start";
        static constexpr const char* tutorial_step_finish = "tutorial_step_finish";
        static constexpr const char* level_started = "level_started";
        static constexpr const char* level_success = "level_success";
        static constexpr const char* level_fail = "level_fail";
        static constexpr const char* ad_impression = "ad_impression";
        static constexpr const char* advantage_used = "advantage_used";
        static constexpr const char* upgrade = "upgrade";
        static constexpr const char* unlock = "unlock";
        static constexpr const char* hint_used = "hint_used";
        static constexpr const char* task_start = "task_start";
        static constexpr const char* task_finish = "task_finish";
        static constexpr const char* day_start = "day_start";
        static constexpr const char* day_finish = "day_finish";
        static constexpr const char* custom_milestone_reached = "custom_milestone_reached";
        static constexpr const char* gameplay_time = "gameplay_time";

        // Parameter names are shared between events, so editing one text touches them all;
        // level_index, for example, goes out with level, task, day, advantage, upgrade, unlock and
        // hint events.
        static constexpr const char* tutorial_step_index = "tutorial_step_index";
        static constexpr const char* tutorial_step_id = "tutorial_step_id";
        // Level, task and day events send this as text, while advantage, upgrade, unlock and hint
        // events send it as an integer, so the key alone does not tell the value's type.
        static constexpr const char* level_unique_id = "level_unique_id";
        static constexpr const char* level_index = "level_index";
        static constexpr const char* attempt_id = "attempt_id";
        static constexpr const char* current_energy = "current_energy";
        static constexpr const char* current_currency = "current_currency";
        static constexpr const char* ad_platform = "ad_platform";
        static constexpr const char* ad_source = "ad_source";
        static constexpr const char* ad_format = "ad_format";
        static constexpr const char* ad_unit_name = "ad_unit_name";
        // A text that goes with value in ad_impression; current_currency is a separate number sent
        // with the level events.
        static constexpr const char* currency = "currency";
        static constexpr const char* value = "value";
        static constexpr const char* advantage_type = "advantage_type";
        static constexpr const char* advantage_amount = "advantage_amount";
        static constexpr const char* is_rv_used = "is_rv_used";
        static constexpr const char* is_iap_used = "is_iap_used";
        static constexpr const char* task_index = "task_index";
        static constexpr const char* day_number = "day_number";
        static constexpr const char* upgrade_id = "upgrade_id";
        static constexpr const char* unlock_id = "unlock_id";
        static constexpr const char* hint_type = "hint_type";
        static constexpr const char* task_type_id = "task_type_id";
        static constexpr const char* task_target = "task_target";
        static constexpr const char* milestone_id = "milestone_id";
        static constexpr const char* milestone_index = "milestone_index";
        static constexpr const char* duration = "duration";
    };

    // Raised only by InitializeCoreAnalytics and lowered only by ResetForTests.
    static inline bool IsCoreAnalyticsInitialized = false;
    // Starts as a failure value, so before the check has answered it reads the same as a check
    // that ended in UnavailableOther.
    static inline outside::DependencyStatus dependencyStatus = outside::DependencyStatus::UnavailableOther;
    // Null until the service has started. The pointer comes from the event service and is not
    // deleted here.
    static inline const outside::AnalyticsApp* app = nullptr;

    // Starts the dependency check; its answer (on the main thread) starts the service.
    static void Initialize();
    // Run by the callback of Initialize once the dependencies are available; a direct call skips
    // that check and opens the gate for events.
    static void InitializeCoreAnalytics();

    // Start and end are independent events. Nothing here remembers an open step, so the caller
    // must pass the same index and id to both for them to match.
    static void TutorialStart(int tutorial_step_index, const std::string& tutorial_step_id);
    static void TutorialEnd(int tutorial_step_index, const std::string& tutorial_step_id);
    // The three level calls take the same arguments. None of them counts attempts, so attempt_id
    // must come from the caller and stay the same from start to success or failure.
    static void OnLevelStart(const std::string& level_unique_id, int level_index, int attempt_id,
                             float current_currency, int current_energy);
    static void OnLevelSuccess(const std::string& level_unique_id, int level_index, int attempt_id,
                               float current_currency, int current_energy);
    static void OnLevelFailed(const std::string& level_unique_id, int level_index, int attempt_id,
                              float current_currency, int current_energy);
    // AdUnitIdentifier is compared with the configured ad units to find the format. The revenue is
    // passed on without rounding, in the currency named by the last argument.
    static void OnAdImpressed(double revenue, const std::string& AdUnitIdentifier,
                              const std::string& NetworkName, const std::string& Placement,
                              const std::string& currency);
    // The four trailing integers have the same type, so swapping two of them still compiles; keep
    // the order level id, level index, task index, day number.
    static void OnAdvantageGranted(const std::string& advantage_type, int advantage_amount, bool is_rv_used,
                                   bool is_iap_used, int level_unique_id, int level_index, int task_index,
                                   int day_number);
    static void Upgrade(const std::string& upgrade_id, bool is_rv_used, bool is_iap_used, int level_unique_id,
                        int level_index, int task_index, int day_number);
    static void Unlock(const std::string& unlock_id, bool is_rv_used, bool is_iap_used, int level_unique_id,
                       int level_index, int task_index, int day_number);
    // Here the integers come before the flags, the reverse of Upgrade and Unlock. Since int and
    // bool convert to each other silently, arguments in the wrong order still compile.
    static void HintUsed(const std::string& hint_type, int level_unique_id, int level_index, int attempt_id,
                         bool is_rv_used, bool is_iap_used);
    static void OnTaskStarted(int task_index, const std::string& task_type_id, float task_target,
                              const std::string& level_unique_id, int level_index);
    static void OnTaskFinished(int task_index, const std::string& task_type_id, float task_target,
                               const std::string& level_unique_id, int level_index);
    static void OnDayStarted(int day_number, const std::string& level_unique_id, int level_index);
    static void OnDayFinish(int day_number, const std::string& level_unique_id, int level_index);
    static void OnCustomMilestoneReached(const std::string& id, int level);
    static void GameplayTime(int duration);

    // "Banner", "Rewarded" or "Interstitial" for the first configured ad unit that matches, else "Unknown".
    static std::string GetAdType(const std::string& sended);

    // Tests only.
    static void ResetForTests();

private:
    // Private, so that code outside the class can log only through the typed calls above.
    static void Send(const char* event, const std::vector<outside::AnalyticsParameter>& parameters);
};

}  // namespace Corvane_SDK
