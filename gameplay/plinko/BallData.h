#pragma once

#include <string>

#include "core/util/KAsset.h"
#include "engine/io/JsonRecord.h"

namespace Project {

// One ball look: the template a ball of that level is made from.
class BallData : public KivCore::KAsset<BallData> {
public:
    std::string id;
    std::string ballTemplate;  // name of a registered template carrying a BallBase

    const std::string& GetID() const { return id; }
    const std::string& BallTemplate() const { return ballTemplate; }

    ENGINE_JSON_FIELDS(BallData, id, ballTemplate)
};

}  // namespace Project
