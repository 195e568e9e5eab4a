#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/util/KAsset.h"
#include "engine/io/JsonRecord.h"
#include "gameplay/plinko/BallData.h"

namespace Project {

class BallBase;

// The ball of every level: entry i of ballDataList is level i; levels past it
// cycle through ballDataLoopList.
class BallCatalog : public KivCore::KAsset<BallCatalog> {
public:
    static constexpr const char* kAssetName = "BallCatalog";

    std::vector<BallData> ballDataList;
    std::vector<BallData> ballDataLoopList;

    // Null for a negative level, or for one past ballDataList when the loop
    // list is empty: a catalog read through Load never has the latter.
    const BallData* GetBallData(int level) const;
    // A built, inactive ball of that level under the ball manager's root;
    // null (logged) when the level has no data or its template is unknown.
    BallBase* GetSpawnedBall(int level) const;

    // Empty when every level can be served; otherwise the problem.
    std::string Validate() const;
    // Reads the asset once and checks it; an AssetError names the file and
    // the problem.
    static const BallCatalog& Load(std::string_view name = kAssetName);

    ENGINE_JSON_FIELDS(BallCatalog, ballDataList, ballDataLoopList)
};

}  // namespace Project
