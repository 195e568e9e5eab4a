#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "engine/math/Vec.h"
#include "engine/scene/World.h"

namespace KivExtras {
class PopupDataDisplay;
}

namespace Project {

class PlinkoFeatureBase;

// One feature of a stage layout as authored, in the board's local units.
struct FeatureSpec {
    std::string kind;  // "Breakable", "MultiplierWall" or "Portal"
    std::string uniqueID;
    float x = 0;
    float y = 0;
    bool unlockedByDefault = true;
    std::string desc;
    int64_t health = 10;    // Breakable
    int rewardMoney = 100;  // Breakable
    int multiplier = 2;     // MultiplierWall
    float width = 1.4f;     // MultiplierWall
    float exitX = 0;        // Portal
    float exitY = 0;        // Portal
    // Pegs closer than this to the feature (and to a portal's exit) make way.
    float clearRadius = 0.3f;

    ENGINE_JSON_FIELDS(FeatureSpec, kind, uniqueID, x, y, unlockedByDefault, desc, health, rewardMoney,
                       multiplier, width, exitX, exitY, clearRadius)
};

struct StageFeatures {
    std::string stage;  // a stage template's name
    std::vector<FeatureSpec> features;

    ENGINE_JSON_FIELDS(StageFeatures, stage, features)
};

// The features of every stage layout, the "StageFeatures" asset.
struct StageFeatureCatalog {
    static constexpr const char* kAssetName = "StageFeatures";

    std::vector<StageFeatures> stages;

    // Null when the stage has none.
    const StageFeatures* Find(const std::string& stage) const;
    // Empty when every entry can be built; otherwise the first problem.
    std::string Validate() const;

    ENGINE_JSON_FIELDS(StageFeatureCatalog, stages)
};

// The looks of the board features: shapes and colours standing in for art.
struct FeaturePieces {
    static constexpr const char* kBreakableTemplate = "Feature_Breakable";
    static constexpr const char* kMultiplierWallTemplate = "Feature_MultiplierWall";
    static constexpr const char* kPortalTemplate = "Feature_Portal";

    static engine::SceneObject* MakeBreakable(engine::World& world, engine::SceneObject* parent);
    static engine::SceneObject* MakeMultiplierWall(engine::World& world, engine::SceneObject* parent,
                                                   float width = 1.4f);
    static engine::SceneObject* MakePortal(engine::World& world, engine::SceneObject* parent,
                                           engine::Vec2 exitOffset = {0, -2});
    static engine::SceneObject* MakeMultiplyParticle(engine::World& world, engine::SceneObject* parent);

    // Places the features under `board` (a stage's board root) and clears the
    // pegs in their way. Their creation hooks run when the stage's do.
    static std::vector<PlinkoFeatureBase*> BuildFeatures(engine::World& world, engine::SceneObject* board,
                                                         const std::vector<FeatureSpec>& features,
                                                         const KivExtras::PopupDataDisplay* offer);
    // The kind's problem with a spec, empty when fine.
    static std::string Check(const FeatureSpec& spec);
};

}  // namespace Project
