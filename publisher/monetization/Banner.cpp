/*
 * Hides the banner's root on the first frame and shows it once ads are initialised. ActivateBanner
 * runs at once or from the ads manager's init action, and _isInit limits it to one effective run.
 */
#include "publisher/monetization/Banner.h"

#include "engine/scene/World.h"
#include "publisher/monetization/AdsManager.h"
#include "publisher/monetization/MonetizationRemoteKeys.h"
#include "publisher/pub/KRemote.h"
#include "services/popups/CombinedAction.h"

namespace KivExtras::MonetizationSystems {

bool Banner::EnableBannerCanvas() {
    return PubSystem::KRemote::GetRemoteBool(MonetizationRemoteKeys::EnableBannerCanvas, true);
}

void Banner::OnFirstFrame() {
    if (auto* r = root.Get()) r->SetActive(false);
    AdsManager* ads = AdsManager::Instance.Get();
    // Without an ads manager no init action would ever come, so the banner activates straight
    // away.
    if (!ads || ads->IsAdsInit()) {
        ActivateBanner();
    } else {
        awaitingAdsInit_ = true;
        engine::Ref<Banner> self(this);
        CombineAction(ads->OnAdsInitAction, std::function<void()>([self] {
                          Banner* banner = self.Get();
                          // The listener is not taken off the action; clearing the flag in
                          // OnDisable is what cancels it.
                          if (banner && banner->awaitingAdsInit_) banner->ActivateBanner();
                      }));
    }
    // Comes last, so the remote switch also hides a banner activated just above.
    if (!EnableBannerCanvas()) Owner().SetActive(false);
}

void Banner::OnDisable() {
    awaitingAdsInit_ = false;
}

void Banner::ActivateBanner() {
    awaitingAdsInit_ = false;
    if (_isInit || IsDestroying()) return;
    _isInit = true;
    if (auto* r = root.Get()) r->SetActive(true);
    referencePixelsPerUnit_ = kReferencePixelsPerUnit;
}

}  // namespace KivExtras::MonetizationSystems
