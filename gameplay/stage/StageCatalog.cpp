/*
 * Maps a stage index to a template name and scales the experience a looped stage requires. The two
 * free functions hold the rules and take the lists as arguments, so the catalog and the stage
 * manager get the same answers. Validate returns the first problem it finds as text.
 */
#include "gameplay/stage/StageCatalog.h"

#include <cmath>

#include "engine/assets/AssetStore.h"

namespace Project {

const std::string* StageTemplateAt(const std::vector<std::string>& stageList,
                                   const std::vector<std::string>& stageLoopList, int stageIndex) {
    if (stageIndex < 0) return nullptr;
    size_t index = static_cast<size_t>(stageIndex);
    if (index < stageList.size()) return &stageList[index];
    if (stageLoopList.empty()) return nullptr;
    // With 5 listed stages and 3 looped ones, index 9 gives (9 - 5) % 3 = 1, the second loop
    // entry.
    return &stageLoopList[(index - stageList.size()) % stageLoopList.size()];
}

int64_t LoopRequiredExp(int64_t authored, int stageIndex, size_t stageListSize, double growth) {
    if (stageIndex < 0 || static_cast<size_t>(stageIndex) < stageListSize || growth == 1.0) return authored;
    // The first looped stage already counts as one step. With 5 listed stages, index 6 is two
    // steps, so 100 at growth 1.5 becomes 225.
    double steps = static_cast<double>(static_cast<size_t>(stageIndex) - stageListSize + 1);
    double grown = std::round(static_cast<double>(authored) * std::pow(growth, steps));
    // Written as a negation so that NaN, which fails every such comparison, also ends at the cap
    // instead of reaching the integer cast.
    if (!(grown < static_cast<double>(kMaxRequiredExp))) return kMaxRequiredExp;
    return static_cast<int64_t>(grown);
}

const std::string* StageCatalog::GetStageTemplate(int stageIndex) const {
    return StageTemplateAt(stageList, stageLoopList, stageIndex);
}

std::string StageCatalog::Validate() const {
    auto check = [](const std::vector<std::string>& list, const char* name) -> std::string {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].empty()) return std::string(name) + "[" + std::to_string(i) + "] is empty";
        return {};
    };
    if (std::string problem = check(stageList, "stageList"); !problem.empty()) return problem;
    if (std::string problem = check(stageLoopList, "stageLoopList"); !problem.empty()) return problem;
    if (!std::isfinite(loopExpGrowth) || loopExpGrowth < 1.0 || loopExpGrowth > 10.0)
        return "loopExpGrowth must lie between 1 and 10";
    if (stageLoopList.empty())
        return "stageLoopList is empty, so stages from " + std::to_string(stageList.size()) +
               " on have no template";
    return {};
}

const StageCatalog& StageCatalog::Load(std::string_view name) {
    return engine::AssetStore::LoadValid<StageCatalog>(name);
}

}  // namespace Project
