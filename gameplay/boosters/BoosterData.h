#pragma once

#include <string>
#include <string_view>

#include "core/util/KAsset.h"
#include "engine/io/JsonRecord.h"

namespace Project {

// Names one booster: its id is the save key of its stored count, the suffix
// of its rewarded-ad placement and its analytics id.
class BoosterData : public KivCore::KAsset<BoosterData> {
public:
    std::string id;

    const std::string& GetID() const { return id; }
    // Authoring aids; nothing in the game calls them.
    void AddBooster(int count) const;
    void RemoveBooster(int count) const;
    void SetID(bool apply, std::string_view assetName) {
        if (apply) id = assetName;
    }

    ENGINE_JSON_FIELDS(BoosterData, id)
};

}  // namespace Project
