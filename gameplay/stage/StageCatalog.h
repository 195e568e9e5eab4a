#pragma once

#include <cstdint>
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
    // Each stage past stageList needs this much more experience than the one
    // before it in the loop, so late stages keep pace with a growing income.
    double loopExpGrowth = 1.0;

    // Null for a negative index, or past stageList with an empty loop list
    // (which Load never lets through).
    const std::string* GetStageTemplate(int stageIndex) const;

    // Empty when every stage index can be served; otherwise the problem.
    std::string Validate() const;
    // Reads the asset once and checks it; an AssetError names the file and the problem.
    static const StageCatalog& Load(std::string_view name = kAssetName);

    ENGINE_JSON_FIELDS(StageCatalog, stageList, stageLoopList, loopExpGrowth)
};

// The template of a stage index over the two lists (shared with the manager).
const std::string* StageTemplateAt(const std::vector<std::string>& stageList,
                                   const std::vector<std::string>& stageLoopList, int stageIndex);

// A stage's authored requirement grown for its place in the loop: times
// growth to the power of the stages it lies past the end of stageList, kept
// within kMaxRequiredExp.
int64_t LoopRequiredExp(int64_t authored, int stageIndex, size_t stageListSize, double growth);
inline constexpr int64_t kMaxRequiredExp = 1'000'000'000'000'000;

}  // namespace Project
