#pragma once

#include <string>
#include <vector>

namespace KivCore {

// A data asset listing manager templates by name, in the order they are built.
// An empty name is a slot left blank in the asset and is skipped.
struct KManagersCatalog {
    std::vector<std::string> managerList;

    const std::vector<std::string>& ManagerList() const { return managerList; }
};

}  // namespace KivCore
