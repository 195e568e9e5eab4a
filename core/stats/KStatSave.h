#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "engine/io/JsonRecord.h"

namespace KivCore {

// One stat's state: its flat part and its percent part.
struct KStatSave {
    std::string key;
    float flatValue = 0;
    float percentValue = 0;

    ENGINE_JSON_FIELDS(KStatSave, key, flatValue, percentValue)
};

// Stat entries by key, in the order they were first added. References to
// entries stay valid as entries are added.
class KStatDict {
public:
    KStatSave* Find(std::string_view key) {
        for (auto& entry : entries_)
            if (entry.key == key) return &entry;
        return nullptr;
    }
    const KStatSave* Find(std::string_view key) const { return const_cast<KStatDict*>(this)->Find(key); }
    KStatSave& Add(KStatSave entry) { return entries_.emplace_back(std::move(entry)); }
    void Clear() { entries_.clear(); }
    int Count() const { return static_cast<int>(entries_.size()); }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::deque<KStatSave> entries_;
};

}  // namespace KivCore
