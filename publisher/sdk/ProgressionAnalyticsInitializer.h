#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Corvane_SDK {

// The tracking-consent step (asked on iOS only) and the start of the
// progression analytics service; then it hands on to the stored callback.
class ProgressionAnalyticsInitializer : public engine::Component {
public:
    void Initialize(std::function<void()> callback);
    void CompleteInitialize();

    // The four answers of the consent request.
    void TrackingConsentNotDetermined() { CompleteInitialize(); }
    void TrackingConsentRestricted() { CompleteInitialize(); }
    void TrackingConsentDenied() { CompleteInitialize(); }
    void TrackingConsentAuthorized() { CompleteInitialize(); }

private:
    std::function<void()> _initializeCallback;
};

}  // namespace Corvane_SDK
