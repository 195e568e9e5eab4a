#pragma once

namespace Corvane_SDK {

class CorvaneAnalytics {
public:
    // The app-events, progression and core analytics services, in that order.
    static void Initialize();
};

}  // namespace Corvane_SDK
