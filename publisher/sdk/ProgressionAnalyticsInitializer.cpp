/*
 * Starts the progression analytics service and then runs the caller's callback, in that order. On
 * iOS both wait for the player's tracking answer, and all four answers lead to the same start; on
 * other platforms they happen at once, before Initialize returns.
 */
#include "publisher/sdk/ProgressionAnalyticsInitializer.h"

#include "engine/scene/Ref.h"
#include "outside/OutsideServices.h"
#include "outside/RuntimePlatform.h"

namespace Corvane_SDK {

void ProgressionAnalyticsInitializer::Initialize(std::function<void()> callback) {
    _initializeCallback = std::move(callback);
    if (!outside::RuntimePlatform::IsIOS()) {
        CompleteInitialize();
        return;
    }
    engine::Ref<ProgressionAnalyticsInitializer> self = this;
    // The member goes away with the object, so the handler carries its own copy of the callback
    // for an answer that comes after that. While the object lives, the member is the one that gets
    // called.
    auto callbackCopy = _initializeCallback;
    outside::OutsideServices::Progression().RequestTrackingAuthorization(
        [self, callbackCopy](outside::TrackingConsent consent) {
            if (!self) {
                // The boot chain must go on even if this object is gone by the time the player answers.
                outside::OutsideServices::Progression().Start();
                if (callbackCopy) callbackCopy();
                return;
            }
            switch (consent) {
                case outside::TrackingConsent::NotDetermined:
                    self->TrackingConsentNotDetermined();
                    break;
                case outside::TrackingConsent::Restricted:
                    self->TrackingConsentRestricted();
                    break;
                case outside::TrackingConsent::Denied:
                    self->TrackingConsentDenied();
                    break;
                case outside::TrackingConsent::Authorized:
                    self->TrackingConsentAuthorized();
                    break;
            }
        });
}

void ProgressionAnalyticsInitializer::CompleteInitialize() {
    outside::OutsideServices::Progression().Start();
    if (_initializeCallback) _initializeCallback();
}

}  // namespace Corvane_SDK
