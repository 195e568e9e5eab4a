/*
 * Wires each tab's button once, then sets the starting pages; later clicks go through Select,
 * which leaves just the clicked tab open.
 */
#include "publisher/monetization/PopupTabController.h"

namespace KivExtras::MonetizationSystems {

void PopupTabController::OnFirstFrame() {
    engine::Ref<PopupTabController> self(this);
    for (auto& tab : popupShopTabsList) {
        engine::UiButton* button = tab ? tab->TabButton() : nullptr;
        if (!button) continue;
        // Copied by Ref, so the listener can check that the tab still exists when a click comes.
        engine::Ref<PopupShopTab> clicked = tab;
        button->AddClickListener([self, clicked] {
            if (self && clicked) self->Select(clicked.Get());
        });
    }
    Build();
}

void PopupTabController::Build() {
    for (size_t i = 0; i < popupShopTabsList.size(); ++i) {
        PopupShopTab* tab = popupShopTabsList[i].Get();
        if (!tab) continue;
        if (i == 0)
            tab->Open();
        else
            tab->Close();
    }
}

void PopupTabController::Select(PopupShopTab* clicked) {
    for (auto& tab : popupShopTabsList)
        if (tab) tab->Close();
    // Opened after the loop, which also closes the clicked tab; the other order would leave no
    // page shown.
    clicked->Open();
}

}  // namespace KivExtras::MonetizationSystems
