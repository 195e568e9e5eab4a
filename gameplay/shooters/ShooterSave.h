#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save/KSaver.h"
#include "engine/io/JsonRecord.h"

namespace Project {

// A list of record entries stored as a JSON array. Each entry lives in its own
// allocation, so a reference handed out by a lookup stays valid when later
// lookups append entries (slots keep theirs for the whole game).
template <class T>
class EntryList {
public:
    template <class Base>
    class Iter {
    public:
        explicit Iter(Base it) : it_(it) {}
        auto& operator*() const { return **it_; }
        auto* operator->() const { return it_->get(); }
        Iter& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const Iter& other) const { return it_ == other.it_; }

    private:
        Base it_;
    };
    using iterator = Iter<typename std::vector<std::unique_ptr<T>>::iterator>;
    using const_iterator = Iter<typename std::vector<std::unique_ptr<T>>::const_iterator>;

    EntryList() = default;
    EntryList(const EntryList& other) {
        for (const auto& e : other.items_) items_.push_back(std::make_unique<T>(*e));
    }
    EntryList& operator=(const EntryList& other) {
        if (this != &other) *this = EntryList(other);
        return *this;
    }
    EntryList(EntryList&&) noexcept = default;
    EntryList& operator=(EntryList&&) noexcept = default;

    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T& operator[](size_t i) { return *items_[i]; }
    const T& operator[](size_t i) const { return *items_[i]; }
    T& push_back(T value) { return *items_.emplace_back(std::make_unique<T>(std::move(value))); }
    void clear() { items_.clear(); }
    iterator begin() { return iterator(items_.begin()); }
    iterator end() { return iterator(items_.end()); }
    const_iterator begin() const { return const_iterator(items_.begin()); }
    const_iterator end() const { return const_iterator(items_.end()); }

    friend void to_json(engine::Json& j, const EntryList& list) {
        j = engine::Json::array();
        for (const auto& e : list.items_) j.push_back(engine::ToJson(*e));
    }
    friend void from_json(const engine::Json& j, EntryList& list) {
        if (!j.is_array())
            throw engine::JsonFieldError("expected an array, got " + std::string(j.type_name()));
        list.items_.clear();
        for (size_t i = 0; i < j.size(); ++i) {
            auto entry = std::make_unique<T>();
            try {
                engine::FromJson(j[i], *entry);
            } catch (const engine::JsonFieldError& e) {
                throw engine::JsonFieldError("[" + std::to_string(i) + "]: " + e.what());
            }
            list.items_.push_back(std::move(entry));
        }
    }

private:
    std::vector<std::unique_ptr<T>> items_;
};

struct ShooterButtonInfo {
    std::string id;
    int purchaseCount = 0;

    ENGINE_JSON_FIELDS(ShooterButtonInfo, id, purchaseCount)
};

struct SlotInfo {
    std::string id;
    bool isFirstTimeSet = false;
    bool isEmpty = false;
    bool isLocked = false;
    int placedShooterLevel = 0;

    ENGINE_JSON_FIELDS(SlotInfo, id, isFirstTimeSet, isEmpty, isLocked, placedShooterLevel)
};

struct FeatureInfo {
    std::string id;
    bool isSet = false;
    bool isUnlocked = false;
    int64_t health = -1;  // negative: not set
    bool isFinished = false;

    ENGINE_JSON_FIELDS(FeatureInfo, id, isSet, isUnlocked, health, isFinished)
};

struct BoosterInfo {
    std::string id;
    int count = 0;

    ENGINE_JSON_FIELDS(BoosterInfo, id, count)
};

// One stage's entry; stage -1 is the whole game's (slots and upgrade buttons).
struct StageInfo {
    int stage = 0;
    int64_t currentExp = 0;
    EntryList<ShooterButtonInfo> shooterButtonInfoList;
    EntryList<SlotInfo> slotInfoList;
    EntryList<FeatureInfo> featureInfoList;

    // Each finds the first entry with that id or appends a fresh one; none saves.
    ShooterButtonInfo& GetShooterButtonInfo(const std::string& id);
    SlotInfo& GetSlotInfo(const std::string& id);
    FeatureInfo& GetFeatureInfo(const std::string& id);
    // Null when there is none; for views that must not grow the record.
    const ShooterButtonInfo* FindShooterButtonInfo(const std::string& id) const;

    ENGINE_JSON_FIELDS(StageInfo, stage, currentExp, shooterButtonInfoList, slotInfoList, featureInfoList)
};

// The player's progress through the game, in "ShooterSave.kiv".
class ShooterSave final : public KivCore::KSaveRecord<ShooterSave> {
public:
    int LastShooterLevel = 0;
    int LastMinShooterLevelCount = 0;  // kept for the file's shape; always 0
    int CompletedStageCount = 0;       // also the index of the stage in play
    EntryList<StageInfo> StageInfoList;
    EntryList<BoosterInfo> BoosterInfoList;
    int LastPurchasedMergeOfferLevel = 0;

    std::string GetSavePath() const override;
    KivCore::SaveTypes GetSaveType() const override { return KivCore::SaveTypes::Global; }
    bool ShowsPlayPastFirstStage() const override { return CompletedStageCount > 0; }

    // Find the first entry with that key or append a fresh one; neither saves.
    // References stay valid until the record itself is reset or replaced.
    StageInfo& GetStageInfo(int stage);
    BoosterInfo& GetBoosterInfo(const std::string& id);
    // Null when there is none; for views that must not grow the record.
    const StageInfo* FindStageInfo(int stage) const;

    ENGINE_JSON_FIELDS(ShooterSave, LastShooterLevel, LastMinShooterLevelCount, CompletedStageCount,
                       StageInfoList, BoosterInfoList, LastPurchasedMergeOfferLevel)
};

KIV_SAVE_RECORD(ShooterSave)

}  // namespace Project
