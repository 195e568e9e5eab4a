#pragma once

#include <string>

#include "publisher/sdk/HelperBase.h"

namespace Corvane_SDK {

// The progression analytics service: level progression and design events.
class ProgressionAnalyticsHelper : public HelperBase {
public:
    // Subscribes the service to the mediation service's impression-level revenue.
    static void Initialize();
    static void LevelStart(int level);
    static void LevelComplete(int level);
    static void LevelFail(int level);
    // Sent only once the service's start has been asked for.
    static void GameplayTime(int duration);

    // "Level_007": the level zero-padded to at least three digits.
    static std::string LevelName(int level);
};

}  // namespace Corvane_SDK
