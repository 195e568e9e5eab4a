#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/managers/KManagersCatalog.h"

namespace engine {
class World;
}

namespace game {

// A Game Scene whose managers cannot be linked: names the manager holding the
// link and the one that should have made what it links to.
class ManagerLinkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A reference one manager of the Game Scene holds to a part that another
// manager (or the scene itself) makes.
struct ManagerLink {
    enum class Result { Linked, NoManager, NoPart };

    const char* manager;    // the manager template holding the reference
    const char* partner;    // the template that makes the part
    const char* part;       // what is linked, for messages
    bool partnerInCatalog;  // false: the scene makes the part itself
    std::function<Result(engine::World&)> apply;
};

// Every link between the Game Scene's managers, in one place: a manager built
// from the catalog gets its partners here, whatever the catalog's order.
const std::vector<ManagerLink>& GameSceneLinks();

// At start-up: each catalog manager that holds a link has its partner in the
// catalog too. Throws ManagerLinkError naming both and the asset.
void CheckGameSceneLinks(const KivCore::KManagersCatalog& catalog, const std::string& assetPath);

// Once the managers are built: sets every link whose manager is present.
// Throws ManagerLinkError naming both for each part that could not be found,
// after setting the others.
void LinkGameSceneManagers(engine::World& world);

}  // namespace game
