#pragma once

#include <memory>
#include <string>

#include "core/save/KDiscWriter.h"
#include "core/save/SaveTypes.h"

namespace KivCore {

// Base of every save record: a plain object whose public fields (listed with
// ENGINE_JSON_FIELDS) are its stored form. Records derive from
// KSaveRecord<T> (KSaver.h), which supplies Save, Load and ResetSave, and
// register with KIV_SAVE_RECORD(T).
class KBaseSave {
public:
    KBaseSave() = default;
    virtual ~KBaseSave() = default;
    KBaseSave(const KBaseSave&) = delete;
    KBaseSave& operator=(const KBaseSave&) = delete;

    // The file's base name: no folder, no extension.
    virtual std::string GetSavePath() const = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual void ResetSave() = 0;
    virtual SaveTypes GetSaveType() const = 0;

    // Whether the record holds play beyond a new game's first stage, which a
    // lost or unreadable record elsewhere must never be allowed to wipe.
    virtual bool ShowsPlayPastFirstStage() const { return false; }

    KDiscWriter& GetWriter();

    // Made on demand; not part of the stored text.
    std::unique_ptr<KDiscWriter> Writer;
};

}  // namespace KivCore
