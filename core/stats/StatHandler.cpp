/*
 * Keeps one owner's stats as a flat and a percent part per key and turns them into totals. Writes
 * go through ChangeStat, which creates missing entries and, when asked, fires the update
 * callbacks; reads go through GetStat, and a missing key reads as 0. The enum overloads translate
 * the enum to its key and call the string versions, so both forms reach the same entry. HasStat,
 * TryStat and the text replacement work from the rounded total.
 */
#include "core/stats/StatHandler.h"

#include "core/util/Rounding.h"

namespace KivCore {

namespace {
std::string KeyOf(KStatEnum stat) {
    return KStatEnumExtension::GetStatName(stat);
}
}  // namespace

void StatHandler::InitStats(const std::vector<KStatField>& fields) {
    // Fires no callbacks, and the table is not cleared first: a second call adds the fields again
    // on top.
    for (const KStatField& field : fields) IncreaseStat(field.Key(), field.value, field.statType, false);
}

void StatHandler::ChangeStat(const std::string& key, float value, KStatType type, bool update, bool add) {
    KStatSave* entry = LocalKStatDict.Find(key);
    if (!entry) {
        entry = &LocalKStatDict.Add(KStatSave{key, 0, 0});
        // A new entry starts at 0, so storing the value outright gives the same result as adding
        // it.
        add = false;
    }
    // Only the part named by the type changes; setting the flat part leaves the percent part as it
    // was.
    float& part = type == KStatType::Percent ? entry->percentValue : entry->flatValue;
    part = add ? part + value : value;
    if (update) UpdateStats(key);
}

void StatHandler::IncreaseStat(const std::string& key, float value, KStatType type, bool update) {
    ChangeStat(key, value, type, update, true);
}
void StatHandler::IncreaseStat(KStatEnum stat, float value, KStatType type, bool update) {
    IncreaseStat(KeyOf(stat), value, type, update);
}
void StatHandler::SetStat(const std::string& key, float value, KStatType type, bool update) {
    ChangeStat(key, value, type, update, false);
}
void StatHandler::SetStat(KStatEnum stat, float value, KStatType type, bool update) {
    SetStat(KeyOf(stat), value, type, update);
}

const KStatSave* StatHandler::GetStat(const std::string& key) const {
    return LocalKStatDict.Find(key);
}
const KStatSave* StatHandler::GetStat(KStatEnum stat) const {
    return GetStat(KeyOf(stat));
}

float StatHandler::GetStatValue(const std::string& key, KStatType type) const {
    const KStatSave* entry = GetStat(key);
    if (!entry) return 0;
    return type == KStatType::Percent ? entry->percentValue : entry->flatValue;
}
float StatHandler::GetStatValue(KStatEnum stat, KStatType type) const {
    return GetStatValue(KeyOf(stat), type);
}

float StatHandler::GetTotalStatValue(const std::string& key) const {
    const KStatSave* entry = GetStat(key);
    if (!entry) return 0;
    // Lets a percent-only stat show its own number: flat 0 and percent 15 give 15, while flat 200
    // and percent 15 give 230.
    if (entry->flatValue == 0) return entry->percentValue;
    float flat = entry->flatValue;
    return flat + flat * entry->percentValue / 100.0f;
}
float StatHandler::GetTotalStatValue(KStatEnum stat) const {
    return GetTotalStatValue(KeyOf(stat));
}

int StatHandler::GetTotalStatValueRounded(const std::string& key) const {
    return RoundToIntHalfEven(static_cast<double>(GetTotalStatValue(key)));
}
int StatHandler::GetTotalStatValueRounded(KStatEnum stat) const {
    return GetTotalStatValueRounded(KeyOf(stat));
}

void StatHandler::UpdateStats(const std::string& key) {
    if (OnStatsUpdatedSpecificAction) OnStatsUpdatedSpecificAction(key);
    if (OnStatsUpdatedAction) OnStatsUpdatedAction();
}

void StatHandler::UpdateStats() {
    if (OnStatsUpdatedAction) OnStatsUpdatedAction();
}

bool StatHandler::HasStat(const std::string& key) const {
    // Judged after rounding, so a total of 0.4 counts as no stat, and so does 0.5, which rounds to
    // the even 0.
    return GetTotalStatValueRounded(key) != 0;
}
bool StatHandler::HasStat(KStatEnum stat) const {
    return HasStat(KeyOf(stat));
}

bool StatHandler::TryStat(const std::string& key, int& total) const {
    total = 0;
    int rounded = GetTotalStatValueRounded(key);
    if (rounded == 0) return false;
    total = rounded;
    return true;
}
bool StatHandler::TryStat(KStatEnum stat, int& total) const {
    return TryStat(KeyOf(stat), total);
}

std::string& KStatStatic::ConvertKStatStr(std::string& text, const StatHandler& handler) {
    for (const KStatSave& entry : handler.LocalKStatDict) {
        std::string token = "#" + entry.key;
        std::string number = std::to_string(handler.GetTotalStatValueRounded(entry.key));
        // The search resumes after the inserted number. With a "health" total of 12, "HP #health"
        // becomes "HP 12".
        for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + number.size()))
            text.replace(at, token.size(), number);
    }
    return text;
}

}  // namespace KivCore
