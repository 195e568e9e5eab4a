#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/save/KBaseSave.h"
#include "core/util/Errors.h"
#include "core/util/ReflectionUtils.h"

namespace KivCore {

// The process-wide registry of save records: one live object per record type,
// read from its file on first request (or created with defaults and written
// when the file is missing), written back on request. Main thread only.
//
// Record types join the registry with KIV_SAVE_RECORD(T) after their class;
// LoadAll, SaveAll and ResetAll visit them in the order of the table
// kRecordOrder (by class name), types not named there last.
class KSaver {
public:
    KSaver() = delete;

    // The record types in registry order.
    static constexpr std::string_view kRecordOrder[] = {
        "ShooterSave",  "KTutorialSave",  "StockSave",      "PopupSaveGlobal",
        "SettingsSave", "GlobalMainSave", "InGameMainSave",
    };

    // The live record. Throws KeyNotFoundError for a type that never registered.
    template <class T>
    static T& GetSaveData() {
        CheckRecordType<T>();
        auto& data = SaveDataDict();
        auto it = data.find(Key<T>());
        if (it == data.end()) {
            InitData<T>();
            it = data.find(Key<T>());
            if (it == data.end()) throw MissingKey(TypeName<T>());
        }
        return static_cast<T&>(*it->second);
    }

    // Writes the live record; a write failure is logged and the old file kept.
    template <class T>
    static void SaveData() {
        CheckRecordType<T>();
        if (!WriterDict().contains(Key<T>())) InitData<T>();
        T& record = GetSaveData<T>();
        WriterDict().at(Key<T>())->WriteDisc(record);
    }

    // Deletes the file (whether or not the record was loaded) and replaces the
    // live record with a fresh one, written at once. An object obtained before
    // stays valid but is no longer saved; fetch the record again.
    template <class T>
    static void ResetSave() {
        CheckRecordType<T>();
        KDiscWriter* writer = FindWriter(Key<T>(), TypeName<T>());
        if (!writer) throw MissingKey(TypeName<T>());
        writer->DeleteDisc();
        if (auto it = SaveDataDict().find(Key<T>()); it != SaveDataDict().end()) {
            Retire(std::move(it->second));
            SaveDataDict().erase(it);
        }
        WriterDict().erase(Key<T>());
        InitData<T>();
    }

    // Whether T's file was unreadable when the live record was read, so that
    // record holds defaults in place of what the player had.
    template <class T>
    static bool RecoveredFromBadFile() {
        CheckRecordType<T>();
        (void)GetSaveData<T>();
        KDiscWriter* writer = FindWriter(Key<T>(), TypeName<T>());
        return writer && writer->RecoveredFromBadFile();
    }

    // The live record stored under that file name (loaded when needed), for
    // layers that cannot name its type; null when no record type has it.
    static KBaseSave* FindSaveDataByPath(std::string_view savePath);

    // One instance of every registered record type, in registry order.
    static const std::vector<std::unique_ptr<KBaseSave>>& GetReflectedSaveList();
    static void LoadAll();
    static void SaveAll();
    static void ResetAll();
    static void ResetSaveByType(SaveTypes saveType);

    // Called by KIV_SAVE_RECORD; safe during static initialisation.
    template <class T>
    static bool Register() {
        CheckRecordType<T>();
        return ReflectionUtils::Register<KBaseSave, T>(RankOf(TypeName<T>()));
    }

    // Forgets every live record, writer and the reflected list without touching
    // files (for tests and for a change of data folder), and the write failures
    // seen so far. Objects handed out before stay valid.
    static void Clear();

private:
    template <class T>
    static void CheckRecordType() {
        static_assert(std::is_base_of_v<KBaseSave, T> && !std::is_abstract_v<T>,
                      "save records are concrete classes derived from KBaseSave");
    }

    template <class T>
    static std::type_index Key() {
        return std::type_index(typeid(T));
    }

    template <class T>
    static void InitData() {
        KDiscWriter* writer = FindWriter(Key<T>(), TypeName<T>());
        if (!writer || SaveDataDict().contains(Key<T>())) return;
        std::unique_ptr<T> record = writer->ReadDisc<T>();
        if (!record) {
            record = std::make_unique<T>();
            if (writer->WriteDisc(*record))
                if (auto back = writer->ReadDisc<T>()) record = std::move(back);
        }
        SaveDataDict().emplace(Key<T>(), std::move(record));
    }

    // T's writer, registered on first use from the reflected list; logs and
    // returns null when T is not in it.
    static KDiscWriter* FindWriter(std::type_index type, std::string_view name);
    static KeyNotFoundError MissingKey(std::string_view name);
    static int RankOf(std::string_view name);
    static void Retire(std::unique_ptr<KBaseSave> record);

    static std::unordered_map<std::type_index, KDiscWriter*>& WriterDict();
    static std::unordered_map<std::type_index, std::unique_ptr<KBaseSave>>& SaveDataDict();
};

// The base of a concrete record type T: Save, Load and ResetSave forward to
// the registry for T.
template <class T>
class KSaveRecord : public KBaseSave {
public:
    void Save() override { KSaver::SaveData<T>(); }
    void Load() override { (void)KSaver::GetSaveData<T>(); }
    void ResetSave() override { KSaver::ResetSave<T>(); }
};

}  // namespace KivCore

// After a record class, at namespace scope: adds the record to the registry.
#define KIV_SAVE_RECORD(Type) \
    inline const bool KivSaveRecordRegistered_##Type = ::KivCore::KSaver::Register<Type>();
