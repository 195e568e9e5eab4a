/*
 * Announces clicks on a shop tab over the event bus and shows or hides the tab's page together
 * with its active look.
 */
#include "publisher/monetization/PopupShopTab.h"

#include "core/events/RBuss.h"
#include "publisher/monetization/PopupShopTabClickedREvent.h"

namespace KivExtras::MonetizationSystems {

void PopupShopTab::OnCreate() {
    engine::UiButton* button = tabButton.Get();
    if (!button) return;
    engine::Ref<PopupShopTab> self(this);
    button->AddClickListener([self] {
        // The click changes nothing by itself; SetShown must be called in response.
        if (self) KivCore::RBuss::Publish(PopupShopTabClickedREvent(self));
    });
}

void PopupShopTab::SetShown(bool shown) {
    if (auto* look = activeRoot.Get()) look->SetActive(shown);
    if (auto* page = pageRoot.Get()) page->SetActive(shown);
}

}  // namespace KivExtras::MonetizationSystems
