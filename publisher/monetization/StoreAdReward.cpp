#include "publisher/monetization/StoreAdReward.h"

#include <utility>

#include "services/popups/CombinedAction.h"

namespace KivExtras::MonetizationSystems {

void StoreAdReward::OnReward() {
    // Taken out before the calls, so an action that asks for the reward again
    // finds nothing left to grant.
    auto actions = std::move(OnRewardedSuccess);
    OnRewardedSuccess.clear();
    InvokeAll(actions);
}

}  // namespace KivExtras::MonetizationSystems
