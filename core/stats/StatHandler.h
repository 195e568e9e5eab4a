#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/stats/KStatEnum.h"
#include "core/stats/KStatField.h"
#include "core/stats/KStatSave.h"

namespace KivCore {

// The stats of one owner, summed by key from its base stat list. A total is
// flat + flat * percent / 100 in float, or the percent part alone when the
// flat part is 0.
class StatHandler {
public:
    std::function<void()> OnStatsUpdatedAction;
    std::function<void(const std::string&)> OnStatsUpdatedSpecificAction;
    KStatDict LocalKStatDict;

    StatHandler() = default;
    virtual ~StatHandler() = default;

    // Entries with the same key add up.
    void InitStats(const std::vector<KStatField>& fields);

    void IncreaseStat(const std::string& key, float value, KStatType type, bool update);
    void IncreaseStat(KStatEnum stat, float value, KStatType type, bool update);
    void SetStat(const std::string& key, float value, KStatType type, bool update);
    void SetStat(KStatEnum stat, float value, KStatType type, bool update);

    // Null when the key has no entry.
    const KStatSave* GetStat(const std::string& key) const;
    const KStatSave* GetStat(KStatEnum stat) const;
    float GetStatValue(const std::string& key, KStatType type) const;
    float GetStatValue(KStatEnum stat, KStatType type) const;
    float GetTotalStatValue(const std::string& key) const;
    float GetTotalStatValue(KStatEnum stat) const;
    // Half to even; totals beyond the int range clamp to its ends.
    int GetTotalStatValueRounded(const std::string& key) const;
    int GetTotalStatValueRounded(KStatEnum stat) const;

    // The specific callback first, then the general one.
    virtual void UpdateStats(const std::string& key);
    virtual void UpdateStats();
    void UpdateStats(KStatEnum stat) { UpdateStats(KStatEnumExtension::GetStatName(stat)); }

    bool HasStat(const std::string& key) const;
    bool HasStat(KStatEnum stat) const;
    bool TryStat(const std::string& key, int& total) const;
    bool TryStat(KStatEnum stat, int& total) const;

private:
    void ChangeStat(const std::string& key, float value, KStatType type, bool update, bool add);
};

class KStatStatic {
public:
    // Replaces every "#" + key in `text` with the key's rounded total, entry by
    // entry in table order; returns the same text.
    static std::string& ConvertKStatStr(std::string& text, const StatHandler& handler);
};

}  // namespace KivCore
