#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Corvane_SDK {

class ProgressionAnalyticsInitializer;

// Starts the outside services once per process, in a chain: ad mediation
// (and attribution), then consent and progression analytics, then the other
// analytics services and through them the remote configuration.
class CorvaneInitializer : public engine::Component {
public:
    engine::Ref<ProgressionAnalyticsInitializer> _progressionAnalyticsInitializer;
    static inline bool IsInitialized = false;

    static void InitializeAnalyticsAndRevenue();

    // Throws for a second initializer in the same process.
    void OnCreate() override;
};

}  // namespace Corvane_SDK
