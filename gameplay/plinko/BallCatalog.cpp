/*
 * Maps a level to its ball data and turns that data into a built but inactive ball from the
 * world's template pools. Load is the checked way in: it runs Validate on the asset and throws
 * with the first problem found, so a catalog obtained there has an entry for every level from 0
 * up. GetSpawnedBall relies on GetBallData for the entry and on the pool for the object, and
 * answers null instead of throwing when the level or template cannot be served.
 */
#include "gameplay/plinko/BallCatalog.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "core/util/ColorExtension.h"
#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/plinko/BallManager.h"
#include "gameplay/plinko/BoardPieces.h"
#include "services/pools/TemplatePools.h"

namespace Project {
namespace {

// %g drops trailing zeros, so 0.5 reads "0.5" where std::to_string would give "0.500000".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

const BallData* BallCatalog::GetBallData(int level) const {
    if (level < 0) return nullptr;
    size_t index = static_cast<size_t>(level);
    if (index < ballDataList.size()) return &ballDataList[index];
    if (ballDataLoopList.empty()) return nullptr;
    // With 10 listed levels and a loop of 3, level 10 takes loop entry 0 and level 14 takes (14 -
    // 10) % 3 = 1. The empty check above keeps the remainder from dividing by zero.
    return &ballDataLoopList[(index - ballDataList.size()) % ballDataLoopList.size()];
}

BallBase* BallCatalog::GetSpawnedBall(int level) const {
    const BallData* data = GetBallData(level);
    if (!data) {
        engine::Log::Error("no ball data for level " + std::to_string(level));
        return nullptr;
    }
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    engine::SceneObject* root = BallManager::Instance ? BallManager::Instance->BallRoot() : nullptr;
    // A ball comes switched off: it wakes only when its spawner activates it,
    // with no physics body made and dropped in between.
    BallBase* ball = nullptr;
    try {
        ball = world->Get<KivExtras::TemplatePools<BallBase>>().Pull(data->BallTemplate(), root, false);
    } catch (const std::logic_error&) {
        // An unknown template was reported where it was looked up.
        if (engine::Templates::Has(data->BallTemplate()))
            engine::Log::Error("ball template '" + data->BallTemplate() + "' has no BallBase");
        return nullptr;
    }
    // Build counts only on a ball without Data, which holds for a reused ball because its reset
    // cleared it.
    ball->Build(*data, level);
    return ball;
}

std::string BallCatalog::Validate() const {
    auto checkList = [](const std::vector<BallData>& list, const char* name) -> std::string {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].ballTemplate.empty())
                return std::string(name) + "[" + std::to_string(i) + "].ballTemplate is empty";
        return {};
    };
    if (std::string problem = checkList(ballDataList, "ballDataList"); !problem.empty()) return problem;
    if (std::string problem = checkList(ballDataLoopList, "ballDataLoopList"); !problem.empty())
        return problem;
    // An empty ballDataList is accepted, since the loop then serves level 0 on; an empty loop is
    // not. With 5 listed levels, level 5 is the first without a ball.
    if (ballDataLoopList.empty())
        return "ballDataLoopList is empty, so levels from " + std::to_string(ballDataList.size()) +
               " on have no ball";
    if (ballColors.size() != static_cast<size_t>(BoardPieces::kBallLooks))
        return "ballColors holds " + std::to_string(ballColors.size()) +
               " colours, not one for each of the " + std::to_string(BoardPieces::kBallLooks) + " ball looks";
    for (size_t i = 0; i < ballColors.size(); ++i) {
        engine::Color color;
        if (!KivCore::ColorExtension::TryParseHex(ballColors[i], color))
            return "ballColors[" + std::to_string(i) + "] is not written #RRGGBB ('" + ballColors[i] + "')";
    }
    struct Range {
        const char* field;
        float value, min, max;
        bool minIncluded;
    };
    // Stands for "no upper limit" in the message, where it prints as "...", yet values above it
    // are still refused. A mass of 0 reads "ballPhysics.mass is 0, outside (0, ...]".
    constexpr float kNone = 1e9f;
    for (const Range& r : {
             Range{"ballPhysics.mass", ballPhysics.mass, 0, kNone, false},
             Range{"ballPhysics.linearDrag", ballPhysics.linearDrag, 0, kNone, true},
             Range{"ballPhysics.angularDrag", ballPhysics.angularDrag, 0, kNone, true},
             Range{"ballPhysics.bounciness", ballPhysics.bounciness, 0, 1, true},
             Range{"ballPhysics.friction", ballPhysics.friction, 0, kNone, true},
             Range{"pegPhysics.bounciness", pegPhysics.bounciness, 0, 1, true},
         }) {
        // Both range comparisons are false for NaN, so the test of the value against itself below
        // is what catches it.
        const bool low = r.minIncluded ? r.value < r.min : r.value <= r.min;
        if (low || r.value > r.max || r.value != r.value)
            return std::string(r.field) + " is " + Number(r.value) + ", outside " +
                   (r.minIncluded ? "[" : "(") + Number(r.min) + ", " +
                   (r.max == kNone ? std::string("...") : Number(r.max)) + "]";
    }
    return {};
}

engine::Color BallCatalog::BallColor(int look) const {
    engine::Color color = engine::Color::White();
    if (ballColors.empty()) return color;
    // The empty check must come first, because clamp needs its upper bound to be no less than 0.
    // With 6 colours, look -1 gives entry 0 and look 9 gives entry 5.
    const size_t index = static_cast<size_t>(std::clamp(look, 0, static_cast<int>(ballColors.size()) - 1));
    KivCore::ColorExtension::TryParseHex(ballColors[index], color);
    return color;
}

const BallCatalog& BallCatalog::Load(std::string_view name) {
    const BallCatalog& catalog = engine::AssetStore::Load<BallCatalog>(name);
    if (std::string problem = catalog.Validate(); !problem.empty())
        throw engine::AssetError("asset " + engine::AssetStore::PathOf(name).string() + ": " + problem);
    return catalog;
}

}  // namespace Project
