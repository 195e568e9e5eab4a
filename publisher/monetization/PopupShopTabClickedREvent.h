/*
 * An event that holds one tab by Ref, so a forward declaration of the tab class is enough here.
 */
#pragma once

#include <utility>

#include "core/events/REvent.h"
#include "engine/scene/Ref.h"

namespace KivExtras::MonetizationSystems {

class PopupShopTab;

struct PopupShopTabClickedREvent final : KivCore::REvent {
    explicit PopupShopTabClickedREvent(engine::Ref<PopupShopTab> tab) : Tab(std::move(tab)) {}
    engine::Ref<PopupShopTab> Tab;
};

}  // namespace KivExtras::MonetizationSystems
