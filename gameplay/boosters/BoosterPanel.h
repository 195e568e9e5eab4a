#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Project {

class BoosterBase;

// A list view of boosters. The game keeps it hidden and never builds it.
class BoosterPanel : public engine::Component {
public:
    std::vector<engine::Ref<BoosterBase>> boosterList;

    void Build();
};

}  // namespace Project
