#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "services/stock/StockCounterLayout.h"

namespace KivExtras {

// Switches the counters between the menu layout and the game layout.
class StockUIController : public engine::Component {
public:
    engine::Ref<StockCounterLayout> menuLayout;
    engine::Ref<StockCounterLayout> gameLayout;

    void OnFirstFrame() override { SetMenu(); }

    void SetMenu();
    void SetGame();
};

}  // namespace KivExtras
