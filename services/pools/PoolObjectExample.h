#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "services/pools/IPool.h"

namespace KivExtras {

// A pooled object that hands itself back when told to and whenever its object
// is switched off.
class PoolObjectExample : public engine::Component, public IPoolObject<PoolObjectExample> {
public:
    void BuildPoolObject(std::function<void(PoolObjectExample*)> returnAction) override {
        returnAction_ = std::move(returnAction);
    }
    void ReturnPoolObject() override {
        if (returnAction_) returnAction_(this);
    }
    void OnDisable() override { ReturnPoolObject(); }

private:
    std::function<void(PoolObjectExample*)> returnAction_;
};

}  // namespace KivExtras
