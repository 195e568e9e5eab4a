#pragma once

#include <vector>

namespace KivExtras::MonetizationSystems {

// Milestones of the count-based analytics events, each list in ascending order;
// an event name is its prefix followed by the milestone reached.
struct MilestoneEventKeys {
    MilestoneEventKeys() = delete;

    static constexpr const char* TimeSpentInAppPrefix = "time_spent_";
    static constexpr const char* CompletedLevelPrefix = "level_completed_";
    static constexpr const char* RewardedWatchedCountPrefix = "rewarded_watched_";
    static constexpr const char* InterWatchedCountPrefix = "inter_watched_";

    // Rewarded ads watched.
    static inline const std::vector<int> RewardedWatchedCountList{1, 2, 3, 4, 5, 6, 7, 8, 10, 15, 20, 25};
    // Interstitials watched.
    static inline const std::vector<int> InterWatchedCountList{1, 2, 3, 5, 7, 8, 10, 15, 20, 25, 30, 40};
    static inline const std::vector<int> CompletedLevelList{5,  10, 15, 20, 30,  40,  50,
                                                            60, 70, 80, 90, 100, 120, 150};
    // Minutes spent in the application.
    static inline const std::vector<int> TimeSpentInAppList{5, 10, 15, 20, 25, 30, 40, 50};
};

}  // namespace KivExtras::MonetizationSystems
