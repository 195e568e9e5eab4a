#include "gameplay/stage/StageCatalog.h"

#include "engine/assets/AssetStore.h"

namespace Project {

const std::string* StageTemplateAt(const std::vector<std::string>& stageList,
                                   const std::vector<std::string>& stageLoopList, int stageIndex) {
    if (stageIndex < 0) return nullptr;
    size_t index = static_cast<size_t>(stageIndex);
    if (index < stageList.size()) return &stageList[index];
    if (stageLoopList.empty()) return nullptr;
    return &stageLoopList[(index - stageList.size()) % stageLoopList.size()];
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
    if (stageLoopList.empty())
        return "stageLoopList is empty, so stages from " + std::to_string(stageList.size()) +
               " on have no template";
    return {};
}

const StageCatalog& StageCatalog::Load(std::string_view name) {
    return engine::AssetStore::LoadValid<StageCatalog>(name);
}

}  // namespace Project
