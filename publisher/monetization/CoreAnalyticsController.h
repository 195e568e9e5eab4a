#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KivExtras::MonetizationSystems {

// A persistent object for the analytics services; the first one survives
// scene loads and later ones remove themselves.
class CoreAnalyticsController : public engine::Component {
public:
    static inline engine::Ref<CoreAnalyticsController> Instance;

    void OnCreate() override;
};

}  // namespace KivExtras::MonetizationSystems
