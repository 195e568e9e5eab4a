#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "services/pools/GenericPool.h"
#include "services/pools/PoolObjectExample.h"

namespace KivExtras {

// Shows how a pool is set up: built at creation with ten objects under the
// pool manager's root.
class PoolExample : public engine::Component {
public:
    static constexpr int kInitialCount = 10;
    static inline std::shared_ptr<GenericPool<PoolObjectExample>> Pool;

    std::string objectTemplate;

    void OnCreate() override;
    PoolObjectExample* SomeFunction() { return Pool ? Pool->Pull() : nullptr; }

private:
    void CallOnPull(PoolObjectExample*) {}
    void CallOnPush(PoolObjectExample*) {}
};

}  // namespace KivExtras
