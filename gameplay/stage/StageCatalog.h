#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/util/KAsset.h"
#include "engine/io/JsonRecord.h"

namespace Project {

// The stages of the game by template name: stageList in order, then
// stageLoopList over and over.
class StageCatalog : public KivCore::KAsset<StageCatalog> {
public:
    static constexpr const char* kAssetName = "StageCatalog";

    std::vector<std::string> stageList;
    std::vector<std::string> stageLoopList;

    // Null for a negative index, or past stageList with an empty loop list
    // (which Load never lets through).
    const std::string* GetStageTemplate(int stageIndex) const;

    // Empty when every stage index can be served; otherwise the problem.
    std::string Validate() const;
    // Reads the asset once and checks it; an AssetError names the file and the problem.
    static const StageCatalog& Load(std::string_view name = kAssetName);

    ENGINE_JSON_FIELDS(StageCatalog, stageList, stageLoopList)
};

// The template of a stage index over the two lists (shared with the manager).
const std::string* StageTemplateAt(const std::vector<std::string>& stageList,
                                   const std::vector<std::string>& stageLoopList, int stageIndex);

}  // namespace Project
