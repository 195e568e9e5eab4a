#pragma once

#include <string>

#include "core/stats/KStatEnum.h"
#include "core/util/Errors.h"

namespace KivCore {

struct KStat {
    std::string key;
    float value = 0;
    int statType = static_cast<int>(KStatType::Flat);

    KStatType GetStatType() const { return static_cast<KStatType>(statType); }

    // Keeps the left operand's key and type; keys must match.
    friend KStat operator+(const KStat& a, const KStat& b) {
        if (a.key != b.key) throw InvalidOperationError("Cannot add KStats with different keys");
        return KStat{a.key, a.value + b.value, a.statType};
    }
};

}  // namespace KivCore
