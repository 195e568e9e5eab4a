#pragma once

#include <string>

#include "core/stats/KStatEnum.h"
#include "core/stats/KStatSave.h"

namespace KivCore {

// For objects that keep their own stat table.
class IKStatHolder {
public:
    virtual ~IKStatHolder() = default;
    virtual KStatDict& GetKStatDict() = 0;

    virtual void IncreaseKStat(const std::string& key, float value, KStatType type) {
        KStatDict& dict = GetKStatDict();
        KStatSave* entry = dict.Find(key);
        if (!entry) entry = &dict.Add(KStatSave{key, 0, 0});
        (type == KStatType::Percent ? entry->percentValue : entry->flatValue) += value;
    }
    // Adds `value` just like IncreaseKStat: a decrease passes a negative value.
    virtual void DecreaseKStat(const std::string& key, float value, KStatType type) {
        IncreaseKStat(key, value, type);
    }
};

}  // namespace KivCore
