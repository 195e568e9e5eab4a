/*
 * Holds the tables behind the save registry and the operations that work without naming a record's
 * type. Two maps share the type as key: one owns the live records, the other borrows their
 * writers. The reflected instances are handles, separate from the live records: a virtual Load,
 * Save or ResetSave on one leads through KSaveRecord to the templates for its type, which fill or
 * replace the live entry. Clear empties all of this, and the next request builds it again.
 */
#include "core/save/KSaver.h"

#include <algorithm>
#include <iterator>

#include "engine/app/ProcessState.h"
#include "engine/log/Log.h"

namespace KivCore {
namespace {

std::vector<std::unique_ptr<KBaseSave>>& ReflectedList() {
    static std::vector<std::unique_ptr<KBaseSave>> list;
    return list;
}

// Records replaced by a reset or dropped by Clear. Code may still hold them,
// so they live until the process ends; resets are rare and records small.
std::vector<std::unique_ptr<KBaseSave>>& Retired() {
    static std::vector<std::unique_ptr<KBaseSave>> list;
    return list;
}

}  // namespace

// The pointers come from the reflected instances' GetWriter and are not owned here, so they are
// dropped together with that list in Clear.
std::unordered_map<std::type_index, KDiscWriter*>& KSaver::WriterDict() {
    static std::unordered_map<std::type_index, KDiscWriter*> dict;
    return dict;
}

std::unordered_map<std::type_index, std::unique_ptr<KBaseSave>>& KSaver::SaveDataDict() {
    static std::unordered_map<std::type_index, std::unique_ptr<KBaseSave>> dict;
    return dict;
}

const std::vector<std::unique_ptr<KBaseSave>>& KSaver::GetReflectedSaveList() {
    auto& list = ReflectedList();
    // An empty list counts as not built yet, so the first call after Clear creates new instances.
    if (list.empty()) list = ReflectionUtils::GetRegisteredItemsList<KBaseSave>();
    return list;
}

int KSaver::RankOf(std::string_view name) {
    // The rank is the position in the table: ShooterSave gets 0, InGameMainSave 6, and a name not
    // found gets the end position, 7.
    auto it = std::find(std::begin(kRecordOrder), std::end(kRecordOrder), name);
    return static_cast<int>(std::distance(std::begin(kRecordOrder), it));
}

KDiscWriter* KSaver::FindWriter(std::type_index type, std::string_view name) {
    auto& writers = WriterDict();
    if (auto it = writers.find(type); it != writers.end()) return it->second;
    for (const auto& item : GetReflectedSaveList()) {
        // typeid on the dereferenced item gives its concrete type, the same key that Key<T>()
        // yields.
        if (std::type_index(typeid(*item)) == type) {
            KDiscWriter* writer = &item->GetWriter();
            writers.emplace(type, writer);
            return writer;
        }
    }
    engine::Log::Error("There is no " + std::string(name) + ". Check reflection!!");
    return nullptr;
}

KeyNotFoundError KSaver::MissingKey(std::string_view name) {
    return KeyNotFoundError("The given key '" + std::string(name) + "' was not present in the dictionary.");
}

void KSaver::Retire(std::unique_ptr<KBaseSave> record) {
    if (record) Retired().push_back(std::move(record));
}

KBaseSave* KSaver::FindSaveDataByPath(std::string_view savePath) {
    for (const auto& item : GetReflectedSaveList()) {
        if (item->GetSavePath() != savePath) continue;
        item->Load();
        auto it = SaveDataDict().find(std::type_index(typeid(*item)));
        // The live record is returned, not the item, which only served to find the path and
        // trigger the load. The registry keeps ownership.
        return it == SaveDataDict().end() ? nullptr : it->second.get();
    }
    return nullptr;
}

void KSaver::LoadAll() {
    for (const auto& item : GetReflectedSaveList()) item->Load();
}

void KSaver::SaveAll() {
    for (const auto& item : GetReflectedSaveList()) item->Save();
}

void KSaver::ResetAll() {
    for (const auto& item : GetReflectedSaveList()) item->ResetSave();
}

void KSaver::ResetSaveByType(SaveTypes saveType) {
    // Collected first: each reset replaces an entry of the table being walked.
    std::vector<KBaseSave*> matching;
    for (const auto& item : GetReflectedSaveList()) {
        auto it = SaveDataDict().find(std::type_index(typeid(*item)));
        // A record not loaded yet has no entry here and is skipped, so its file stays as it is.
        if (it != SaveDataDict().end() && it->second->GetSaveType() == saveType)
            matching.push_back(it->second.get());
    }
    // Each record replaces itself in the table during this call. ResetSave retires the old object
    // instead of destroying it, so the pointer outlives its own reset.
    for (KBaseSave* record : matching) record->ResetSave();
}

void KSaver::Clear() {
    KDiscWriter::ForgetFailures();
    WriterDict().clear();
    // Moving the records out leaves null entries behind, so the table must be cleared straight
    // after.
    for (auto& [type, record] : SaveDataDict()) Retire(std::move(record));
    SaveDataDict().clear();
    for (auto& item : ReflectedList()) Retire(std::move(item));
    ReflectedList().clear();
}

}  // namespace KivCore

ENGINE_PROCESS_STATE(1, "KSaver", [] { KivCore::KSaver::Clear(); })
