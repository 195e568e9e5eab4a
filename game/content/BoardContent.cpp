/*
 * Registers the templates for the board: balls, pegs, bins, walls, the floating numbers and the
 * managers that use them. Each registration stores a factory under a name, and objects are built
 * later when something asks for that name. Ball templates go in first because the catalog check
 * looks them up; the managers then refer to balls and numbers by name or through the catalog.
 */
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/scene/World.h"
#include "game/content/Content.h"
#include "gameplay/damage/DamageNumberManager.h"
#include "gameplay/plinko/BallCatalog.h"
#include "gameplay/plinko/BallManager.h"
#include "gameplay/plinko/BoardPieces.h"

namespace game {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::World;
using Project::BoardPieces;
using NumberTypes = Project::DamageNumberManager::NumberTypes;

// These names tie RegisterNumbers to the tables in RegisterManagers. A number template that is
// renamed or dropped in one place must change in the other.
constexpr const char* kCoinSmall = "DamageNumber_Coin_Small";
constexpr const char* kCoinMedium = "DamageNumber_Coin_Medium";
constexpr const char* kCoinLarge = "DamageNumber_Coin_Large";
constexpr const char* kNotice = "DamageNumber_Notice";
constexpr const char* kWarning = "DamageNumber_Warning";

// Every ball the catalog names must be a template, or the first ball of that
// level would fail mid-game; say so when the game starts instead.
const Project::BallCatalog& LoadBallCatalog() {
    const Project::BallCatalog& catalog = Project::BallCatalog::Load();
    // Stops at the first bad entry and names the asset file, the list and the index, for example
    // "ballDataList[2].ballTemplate names no template", so the faulty line can be found from the
    // message alone.
    auto check = [](const std::vector<Project::BallData>& list, const char* name) {
        for (size_t i = 0; i < list.size(); ++i)
            if (!engine::Templates::Has(list[i].ballTemplate))
                throw engine::AssetError(
                    "asset " + engine::AssetStore::PathOf(Project::BallCatalog::kAssetName).string() + ": " +
                    name + "[" + std::to_string(i) + "].ballTemplate names no template ('" +
                    list[i].ballTemplate + "')");
    };
    // Both lists go through the same check, since a bad name in either would surface only when
    // that ball is wanted.
    check(catalog.ballDataList, "ballDataList");
    check(catalog.ballDataLoopList, "ballDataLoopList");
    return catalog;
}

void RegisterPieces() {
    // One template for each look from 0 up to, but not including, kBallLooks. The look is captured
    // by value because the factory runs long after the loop variable is gone.
    for (int look = 0; look < BoardPieces::kBallLooks; ++look)
        engine::Templates::Register(
            BoardPieces::BallTemplateName(look),
            [look](World& w, SceneObject* parent) { return BoardPieces::MakeBall(w, parent, look); });
    engine::Templates::Register(BoardPieces::kPegTemplate, [](World& w, SceneObject* parent) {
        return BoardPieces::MakePeg(w, parent);
    });
    engine::Templates::Register(BoardPieces::kCollectorTemplate, [](World& w, SceneObject* parent) {
        return BoardPieces::MakeCollector(w, parent, 1);
    });
    engine::Templates::Register(BoardPieces::kSideWallTemplate, [](World& w, SceneObject* parent) {
        return BoardPieces::MakeWall(w, parent);
    });
    engine::Templates::Register(BoardPieces::kFailSafeTemplate, [](World& w, SceneObject* parent) {
        return BoardPieces::MakeFailSafe(w, parent);
    });
}

void RegisterNumbers() {
    // The three coin numbers differ in size and colour alone, growing from 0.32 to 0.42 to 0.56.
    engine::Templates::Register(kCoinSmall, [](World& w, SceneObject* parent) {
        return BoardPieces::MakeCoinNumber(w, parent, 0.32f, Color::FromHex(0xFFF176));
    });
    engine::Templates::Register(kCoinMedium, [](World& w, SceneObject* parent) {
        return BoardPieces::MakeCoinNumber(w, parent, 0.42f, Color::FromHex(0xFFCA28));
    });
    engine::Templates::Register(kCoinLarge, [](World& w, SceneObject* parent) {
        return BoardPieces::MakeCoinNumber(w, parent, 0.56f, Color::FromHex(0xFF7043));
    });
    engine::Templates::Register(kNotice, [](World& w, SceneObject* parent) {
        return BoardPieces::MakeNoticeNumber(w, parent, Color::White());
    });
    engine::Templates::Register(kWarning, [](World& w, SceneObject* parent) {
        return BoardPieces::MakeNoticeNumber(w, parent, Color::FromHex(0xFF5252));
    });
}

void RegisterManagers() {
    engine::Templates::Register("BallManager", [](World& w, SceneObject* parent) {
        SceneObject* root = w.CreateObject("BallManager", parent);
        auto* manager = root->AddComponent<Project::BallManager>();
        // Keeps the address of the catalog, not a copy. Going through LoadBallCatalog repeats the
        // template check each time a manager is built.
        manager->ballCatalog = &LoadBallCatalog();
        // A root of its own: every ball writes its pose back after each physics
        // step, and each level above it costs that write a transform.
        manager->ballRoot = w.CreateObject("Balls");
        return root;
    });
    engine::Templates::Register("DamageNumberManager", [](World& w, SceneObject* parent) {
        SceneObject* root = w.CreateObject("DamageNumberManager", parent);
        auto* manager = root->AddComponent<Project::DamageNumberManager>();
        // Several types share a look: Basic and Shield both use the notice, Warning and
        // CriticalFail both use the warning. A change to one of those templates shows in both.
        manager->numberTemplateDict.Add(NumberTypes::Basic, kNotice);
        manager->numberTemplateDict.Add(NumberTypes::CriticalSuccess, kCoinLarge);
        manager->numberTemplateDict.Add(NumberTypes::Warning, kWarning);
        manager->numberTemplateDict.Add(NumberTypes::CriticalFail, kWarning);
        manager->numberTemplateDict.Add(NumberTypes::Damage, kCoinSmall);
        manager->numberTemplateDict.Add(NumberTypes::Heal, kCoinMedium);
        manager->numberTemplateDict.Add(NumberTypes::Shield, kNotice);
        // Nearest key wins: up to 25 small, up to 525 medium, beyond that large.
        manager->valueBasedNumberDict.Add(1, kCoinSmall);
        // The limits follow from the keys as midpoints: (1 + 50) / 2 = 25.5 and (50 + 1000) / 2 =
        // 525. Moving one key therefore shifts the limit on each side of it.
        manager->valueBasedNumberDict.Add(50, kCoinMedium);
        manager->valueBasedNumberDict.Add(1000, kCoinLarge);
        return root;
    });
}

}  // namespace

void RegisterBoardContent() {
    // Must run before the catalog is loaded: the check asks Templates::Has for each ball, and with
    // nothing registered it would refuse a good catalog.
    RegisterPieces();
    // Read now, once the ball templates exist, so a bad catalog stops the start.
    LoadBallCatalog();
    RegisterNumbers();
    RegisterManagers();
}

}  // namespace game
