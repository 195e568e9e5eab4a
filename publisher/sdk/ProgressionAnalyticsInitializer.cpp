#include "publisher/sdk/ProgressionAnalyticsInitializer.h"

#include "engine/scene/Ref.h"
#include "engine/services/OutsideServices.h"
#include "engine/services/RuntimePlatform.h"

namespace Corvane_SDK {

void ProgressionAnalyticsInitializer::Initialize(std::function<void()> callback) {
    _initializeCallback = std::move(callback);
    if (!engine::RuntimePlatform::IsIOS()) {
        CompleteInitialize();
        return;
    }
    engine::Ref<ProgressionAnalyticsInitializer> self = this;
    auto callbackCopy = _initializeCallback;
    engine::OutsideServices::Progression().RequestTrackingAuthorization(
        [self, callbackCopy](engine::TrackingConsent consent) {
            if (!self) {
                // The boot chain must go on even if this object is gone by the time the player answers.
                engine::OutsideServices::Progression().Start();
                if (callbackCopy) callbackCopy();
                return;
            }
            switch (consent) {
                case engine::TrackingConsent::NotDetermined:
                    self->TrackingConsentNotDetermined();
                    break;
                case engine::TrackingConsent::Restricted:
                    self->TrackingConsentRestricted();
                    break;
                case engine::TrackingConsent::Denied:
                    self->TrackingConsentDenied();
                    break;
                case engine::TrackingConsent::Authorized:
                    self->TrackingConsentAuthorized();
                    break;
            }
        });
}

void ProgressionAnalyticsInitializer::CompleteInitialize() {
    engine::OutsideServices::Progression().Start();
    if (_initializeCallback) _initializeCallback();
}

}  // namespace Corvane_SDK
