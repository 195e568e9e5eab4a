/*
 * Holds the references between the game scene's managers as a table and works through it twice.
 * The first pass looks only at the names in the catalog and stops at the first missing partner;
 * the second runs on the built world, sets the references and gathers what is missing into one
 * error. A new reference needs only a new row, since both passes read the same table.
 */
#include "game/content/GameSceneLinks.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/content/StageContent.h"
#include "gameplay/exp/ExpManager.h"
#include "gameplay/exp/ExpPanel.h"
#include "gameplay/shooters/ShooterSpawner.h"
#include "gameplay/stage/StageManager.h"
#include "gameplay/upgrades/ShooterPanel.h"

namespace game {
namespace {

using Result = ManagerLink::Result;

// Sets `Field` of the first Manager to the first Part; a reference already set
// (by a scene of its own) is kept.
template <class Manager, class Part, auto Field>
Result Link(engine::World& world) {
    Manager* manager = world.FindFirst<Manager>(true);
    if (!manager) return Result::NoManager;
    // The part is looked up before the field is examined, so a manager whose reference is already
    // set still reports NoPart when the world holds no such part.
    Part* part = world.FindFirst<Part>(true);
    if (!part) return Result::NoPart;
    if (!(manager->*Field)) manager->*Field = part;
    return Result::Linked;
}

}  // namespace

const std::vector<ManagerLink>& GameSceneLinks() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<ManagerLink> links = {
        {"StageManager", "ShooterManager", "shooter grid", true,
         Link<Project::StageManager, Project::ShooterSpawner, &Project::StageManager::spawner>},
        {"StageManager", "ShooterManager", "upgrade panel", true,
         Link<Project::StageManager, Project::ShooterPanel, &Project::StageManager::panel>},
        {"ExpManager", kExpBarTemplate, "experience bar", false,
         Link<Project::ExpManager, Project::ExpPanel, &Project::ExpManager::expPanel>},
    };
    return links;
}

void CheckGameSceneLinks(const KivCore::KManagersCatalog& catalog, const std::string& assetPath) {
    const auto& names = catalog.ManagerList();
    const auto holds = [&names](const char* name) { return std::ranges::find(names, name) != names.end(); };
    for (const ManagerLink& link : GameSceneLinks()) {
        // A catalog with StageManager but without ShooterManager throws. One with ExpManager alone
        // passes, because the scene makes the experience bar and that row is marked false.
        if (!link.partnerInCatalog || !holds(link.manager) || holds(link.partner)) continue;
        throw ManagerLinkError("asset " + assetPath + ": " + link.manager + " links to the " + link.part +
                               " of " + link.partner + ", which managerList does not hold");
    }
}

void LinkGameSceneManagers(engine::World& world) {
    std::string missing;
    for (const ManagerLink& link : GameSceneLinks()) {
        // NoManager is passed over like Linked: a catalog may leave a manager out, and its links
        // then do not matter.
        if (link.apply(world) != Result::NoPart) continue;
        if (!missing.empty()) missing += "; ";
        missing += std::string(link.manager) + " links to the " + link.part + " of " + link.partner +
                   ", which is missing";
    }
    if (!missing.empty()) throw ManagerLinkError("Game Scene: " + missing);
}

}  // namespace game
