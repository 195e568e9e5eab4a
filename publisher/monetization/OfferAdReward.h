#pragma once

#include "engine/scene/Ref.h"
#include "publisher/monetization/IAdReward.h"
#include "publisher/monetization/PopupDataOffer.h"
#include "publisher/monetization/PopupOffer.h"

namespace KivExtras::MonetizationSystems {

// Lets an offer popup take a rewarded ad's outcome: a reward claims the
// rewarded path. A view closed in the meantime is skipped.
class OfferAdReward : public IAdReward {
public:
    OfferAdReward(PopupOffer* pop, const PopupDataOffer* data) : _pop(pop), _data(data) {}

    void OnReward() override;
    void OnRewardFailed() override;
    void OnRewardSkipped() override;
    // "RW_" followed by the asset's popup id.
    std::optional<std::string> GetRewardName() override;
    float GetRewardAmount() override { return 0; }

private:
    engine::Ref<PopupOffer> _pop;
    const PopupDataOffer* _data;
};

}  // namespace KivExtras::MonetizationSystems
