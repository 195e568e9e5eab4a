/*
 * Keyed lookups over the save record's entry lists, by linear search with the first match winning.
 * The Get calls append a default entry when the key is missing, so even a read through them can
 * grow the record, while the Find calls return null instead. None of them writes the file; a
 * caller that changes an entry must save afterwards.
 */
#include "gameplay/shooters/ShooterSave.h"

namespace Project {
namespace {

// The member pointer lets one loop match either a string id or an int stage. make runs only on a
// miss.
template <class T, class Key, class Make>
T& FindOrAdd(EntryList<T>& list, const Key& key, Key T::*member, Make make) {
    for (T& entry : list)
        if (entry.*member == key) return entry;
    return list.push_back(make());
}

template <class T>
T& FindOrAddById(EntryList<T>& list, const std::string& id) {
    return FindOrAdd(list, id, &T::id, [&id] {
        // The key goes in before the entry is appended, so the next lookup finds it instead of
        // adding another.
        T entry;
        entry.id = id;
        return entry;
    });
}

template <class T, class Key>
const T* Find(const EntryList<T>& list, const Key& key, Key T::*member) {
    for (const T& entry : list)
        if (entry.*member == key) return &entry;
    return nullptr;
}

}  // namespace

const ShooterButtonInfo* StageInfo::FindShooterButtonInfo(const std::string& id) const {
    return Find(shooterButtonInfoList, id, &ShooterButtonInfo::id);
}

const StageInfo* ShooterSave::FindStageInfo(int stage) const {
    return Find(StageInfoList, stage, &StageInfo::stage);
}

ShooterButtonInfo& StageInfo::GetShooterButtonInfo(const std::string& id) {
    return FindOrAddById(shooterButtonInfoList, id);
}

SlotInfo& StageInfo::GetSlotInfo(const std::string& id) {
    return FindOrAddById(slotInfoList, id);
}

FeatureInfo& StageInfo::GetFeatureInfo(const std::string& id) {
    return FindOrAddById(featureInfoList, id);
}

std::string ShooterSave::GetSavePath() const {
    // One builder for the process, as the other records' paths are formed.
    static std::string builder;
    // The static string keeps its text between calls; without the clear a second call would return
    // "ShooterSaveShooterSave".
    builder.clear();
    builder.append("ShooterSave");
    return builder;
}

StageInfo& ShooterSave::GetStageInfo(int stage) {
    return FindOrAdd(StageInfoList, stage, &StageInfo::stage, [stage] {
        StageInfo entry;
        entry.stage = stage;
        return entry;
    });
}

BoosterInfo& ShooterSave::GetBoosterInfo(const std::string& id) {
    return FindOrAddById(BoosterInfoList, id);
}

}  // namespace Project
