#pragma once

#include "core/util/KeyValueDict.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "services/stock/StockCounterCard.h"
#include "services/stock/StockTypes.h"

namespace KivExtras {

// The counter cards of one screen. Showing it makes its cards the fly-to
// targets of their stocks' pickups; hiding it withdraws nothing.
class StockCounterLayout : public engine::Component {
public:
    engine::Ref<engine::SceneObject> root;
    KivCore::KeyValueDict<StockTypes, engine::Ref<StockCounterCard>> stockCounterCardDictMenu;

    const KivCore::KeyValueDict<StockTypes, engine::Ref<StockCounterCard>>& StockCounterCardDictMenu() const {
        return stockCounterCardDictMenu;
    }

    void Show();
    void Hide();
};

}  // namespace KivExtras
