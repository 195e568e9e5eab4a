#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "services/pools/IPool.h"

namespace Project {

// A short-lived effect on the board (a shot's flash, a multiplier's ring). It
// grows each time it is woken and, once its time is up, goes back to the pool
// of its template for the next one.
class PooledEffect : public engine::Component, public KivExtras::IPoolObject<PooledEffect> {
public:
    float growTo = 1;  // local scale at the end of the growth, from 1
    float growSeconds = 0;

    PooledEffect() = default;
    PooledEffect(float growScale, float seconds) : growTo(growScale), growSeconds(seconds) {}

    // A copy of the template under `parent` (the top level when null): from
    // the template's pool when the template carries a PooledEffect, made
    // anew otherwise. Null (reported) for an unknown template.
    static engine::SceneObject* Show(engine::World& world, std::string_view templateName,
                                     engine::SceneObject* parent);
    // Ends the effect after `seconds` of game time, whether or not it is pooled.
    static void EndAfter(engine::SceneObject& effect, double seconds);

    // Back to its pool, or destroyed when it has none.
    void Dispose();
    void BuildPoolObject(std::function<void(PooledEffect*)> returnAction) override {
        returnAction_ = std::move(returnAction);
    }
    void ReturnPoolObject() override {
        if (returnAction_) returnAction_(this);
    }

    void OnEnable() override;

private:
    std::function<void(PooledEffect*)> returnAction_;
};

}  // namespace Project
