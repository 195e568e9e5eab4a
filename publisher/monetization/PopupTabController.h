#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "publisher/monetization/PopupShopTab.h"

namespace KivExtras::MonetizationSystems {

// Switches a popup's pages: a click on a tab closes every tab and opens the
// clicked one. The first tab is open from the first frame.
class PopupTabController : public engine::Component {
public:
    // In display order.
    std::vector<engine::Ref<PopupShopTab>> popupShopTabsList;

    void OnFirstFrame() override;
    void Build();

private:
    void Select(PopupShopTab* clicked);
};

}  // namespace KivExtras::MonetizationSystems
