#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/util/KAsset.h"
#include "engine/io/JsonRecord.h"
#include "engine/math/Vec.h"
#include "gameplay/plinko/BallData.h"

namespace Project {

class BallBase;

// How every ball moves and bounces. Members left out of the asset read 0, which
// the catalog's check refuses where 0 cannot be meant.
struct BallPhysics {
    float mass = 0;
    float linearDrag = 0;
    float angularDrag = 0;
    float bounciness = 0;
    float friction = 0;

    ENGINE_JSON_FIELDS(BallPhysics, mass, linearDrag, angularDrag, bounciness, friction)
};

// How a peg (a Pole) throws a ball back.
struct PegPhysics {
    float bounciness = 0;

    ENGINE_JSON_FIELDS(PegPhysics, bounciness)
};

// The ball of every level: entry i of ballDataList is level i; levels past it
// cycle through ballDataLoopList.
class BallCatalog : public KivCore::KAsset<BallCatalog> {
public:
    static constexpr const char* kAssetName = "BallCatalog";

    std::vector<BallData> ballDataList;
    std::vector<BallData> ballDataLoopList;
    // "#RRGGBB", one for each ball look (BoardPieces::kBallLooks), look 0 first.
    std::vector<std::string> ballColors;
    BallPhysics ballPhysics;
    PegPhysics pegPhysics;

    // Null for a negative level, or for one past ballDataList when the loop
    // list is empty: a catalog read through Load never has the latter.
    const BallData* GetBallData(int level) const;
    // A built, inactive ball of that level under the ball manager's root;
    // null (logged) when the level has no data or its template is unknown.
    BallBase* GetSpawnedBall(int level) const;

    // The colour of a look; looks past the list take its last colour.
    engine::Color BallColor(int look) const;

    // Empty when every level can be served and the tuning holds; otherwise
    // the problem, naming the field.
    std::string Validate() const;
    // Reads the asset once and checks it; an AssetError names the file and
    // the problem.
    static const BallCatalog& Load(std::string_view name = kAssetName);

    ENGINE_JSON_FIELDS(BallCatalog, ballDataList, ballDataLoopList, ballColors, ballPhysics, pegPhysics)
};

}  // namespace Project
