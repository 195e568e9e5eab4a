/*
 * Serves shooter data by level, makes inactive objects from it and checks a catalog for mistakes.
 * Validate walks both lists and returns the first problem as text with its path, or an empty
 * string; CheckStats and CheckValue do the same for one shooter and one value. Built shooters keep
 * pointers into the lists, so the lists must not change while shooters live.
 */
#include "gameplay/shooters/ShooterCatalog.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/util/ValueText.h"
#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"

namespace Project {
namespace {

using KivCore::KStatEnum;

// The stats a shooter fires by. Its fire interval is 1 / attack speed; a ball
// level and a count of shots are whole, so a fraction there is a typo.
struct GameStat {
    KStatEnum stat;
    bool zeroAllowed;
    bool whole;
};
constexpr std::array<GameStat, 4> kGameStats{{
    {KStatEnum::BallLevel, true, true},
    {KStatEnum::AttackSpeed, false, false},
    {KStatEnum::EmpowerCount, true, true},
    {KStatEnum::EmpowerLevel, true, false},
}};

std::string CheckValue(const GameStat& game, float value) {
    const std::string name = KivCore::ValueText(game.stat);
    // The comparisons are negated so that NaN, which compares false with every number, is refused
    // too.
    if (game.zeroAllowed ? !(value >= 0) : !(value > 0))
        return name + (game.zeroAllowed ? " must not be below 0" : " must be above 0");
    if (game.whole && std::floor(value) != value) return name + " must be a whole number";
    return {};
}

// Each game stat exactly once and in range; `at` is the shooter's path.
std::string CheckStats(const ShooterData& data, const std::string& at) {
    const std::string list = at + ".statsList";
    // Holds for each game stat the index of the entry that gave it, both for the repeat message
    // and for finding missing stats at the end.
    std::array<std::optional<size_t>, kGameStats.size()> seen{};
    for (size_t i = 0; i < data.statsList.size(); ++i) {
        const KivCore::KStatField& field = data.statsList[i];
        const std::string entry = list + "[" + std::to_string(i) + "]";
        const std::string key = field.Key();
        if (key.empty()) return entry + " names no stat";
        for (size_t s = 0; s < kGameStats.size(); ++s) {
            // A key that matches none of the game stats runs through this loop without a
            // complaint, so further stats are allowed.
            if (key != KivCore::KStatEnumExtension::GetStatName(kGameStats[s].stat)) continue;
            if (seen[s])
                return entry + " repeats " + KivCore::ValueText(kGameStats[s].stat) + " of statsList[" +
                       std::to_string(*seen[s]) + "]";
            seen[s] = i;
            if (std::string problem = CheckValue(kGameStats[s], field.value); !problem.empty())
                return entry + ".value is " + KivCore::ValueText(field.value) + ": " + problem;
        }
    }
    for (size_t s = 0; s < kGameStats.size(); ++s)
        if (!seen[s]) return list + " has no " + KivCore::ValueText(kGameStats[s].stat);
    return {};
}

}  // namespace

const ShooterData* ShooterCatalog::GetData(int level) const {
    if (level < 0) return nullptr;
    size_t index = static_cast<size_t>(level);
    if (index < shooterList.size()) return &shooterList[index];
    // What is left after the first list is the index in the second: with 10 and 5 entries, level
    // 12 is shooterLoopList[2] and level 15 gives null.
    index -= shooterList.size();
    return index < shooterLoopList.size() ? &shooterLoopList[index] : nullptr;
}

engine::SceneObject* ShooterCatalog::SpawnInactive(const ShooterData& data, int level) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    // Deactivated before the construction closes, so the shooter wakes only
    // when its caller activates it.
    world->BeginConstruction();
    engine::SceneObject* object = nullptr;
    // The construction must be closed on the error path as well, since BeginConstruction has
    // already run; the exception then goes on to the caller.
    try {
        object = world->Instantiate(data.ShooterTemplate());
        if (object) object->SetActive(false);
    } catch (...) {
        world->EndConstruction();
        throw;
    }
    world->EndConstruction();
    if (!object) engine::Log::Error("no shooter of level " + std::to_string(level) + " could be made");
    return object;
}

// The object already exists when its missing component is noticed, so it is destroyed here rather
// than left behind inactive in the world.
void ShooterCatalog::DiscardWithoutShooter(engine::SceneObject& object, const ShooterData& data) {
    engine::Log::Error("shooter template '" + data.ShooterTemplate() + "' has no shooter component");
    object.GetWorld().Destroy(&object);
}

std::string ShooterCatalog::Validate() const {
    auto check = [](const std::vector<ShooterData>& list, const char* name) -> std::string {
        for (size_t i = 0; i < list.size(); ++i) {
            std::string at = std::string(name) + "[" + std::to_string(i) + "]";
            if (list[i].id.empty()) return at + ".id is empty";
            if (list[i].shooterTemplate.empty()) return at + ".shooterTemplate is empty";
            if (std::string problem = CheckStats(list[i], at); !problem.empty()) return problem;
        }
        return {};
    };
    // Only shooterList needs entries; an empty shooterLoopList passes, and the levels then end
    // with the first list.
    if (shooterList.empty()) return "shooterList is empty, so there is no shooter of level 0";
    if (std::string problem = check(shooterList, "shooterList"); !problem.empty()) return problem;
    return check(shooterLoopList, "shooterLoopList");
}

const ShooterCatalog& ShooterCatalog::Load(std::string_view name) {
    return engine::AssetStore::LoadValid<ShooterCatalog>(name);
}

}  // namespace Project
