#pragma once

#include <string>
#include <string_view>

#include "core/util/KAsset.h"
#include "engine/io/JsonRecord.h"

namespace Project {

// Names one booster and holds its tuning: its id is the save key of its
// stored count, the suffix of its rewarded-ad placement and its analytics id.
// Each kind reads cooldownSeconds and its own strength; a field the asset
// leaves out stays kNotGiven, which the kind's check refuses.
class BoosterData : public KivCore::KAsset<BoosterData> {
public:
    static constexpr int kNotGiven = -1;

    std::string id;
    int cooldownSeconds = kNotGiven;
    int increasePercent = kNotGiven;
    int boostLevel = kNotGiven;
    int shootCount = kNotGiven;

    const std::string& GetID() const { return id; }
    // Authoring aids; nothing in the game calls them.
    void AddBooster(int count) const;
    void RemoveBooster(int count) const;
    void SetID(bool apply, std::string_view assetName) {
        if (apply) id = assetName;
    }

    // Empty when the field is given and within [min, max]; otherwise the
    // problem, naming the field.
    static std::string CheckRange(const char* field, int value, int min, int max);

    ENGINE_JSON_FIELDS(BoosterData, id, cooldownSeconds, increasePercent, boostLevel, shootCount)
};

}  // namespace Project
