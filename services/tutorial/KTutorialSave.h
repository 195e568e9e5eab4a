#pragma once

#include <string>
#include <utility>

#include "core/save/KSaver.h"
#include "core/util/KeyValueDict.h"
#include "engine/io/JsonRecord.h"

namespace KivExtras {

// Whether the tutorial is finished, and which of its tasks were recorded as
// done. Shared by every save slot.
class KTutorialSave final : public KivCore::KSaveRecord<KTutorialSave> {
public:
    static constexpr const char* SavePath = "TutorialSave";

    struct KTutorialSaveInfo {
        KTutorialSaveInfo() = default;
        KTutorialSaveInfo(std::string id, bool isCompleted) : ID(std::move(id)), IsCompleted(isCompleted) {}

        std::string ID;
        bool IsCompleted = false;

        ENGINE_JSON_FIELDS(KTutorialSaveInfo, ID, IsCompleted)
    };

    KivCore::KeyValueDict<std::string, KTutorialSaveInfo> TutorialSaveInfoDict;
    bool TutorialFinished = false;

    std::string GetSavePath() const override { return SavePath; }
    KivCore::SaveTypes GetSaveType() const override { return KivCore::SaveTypes::Global; }

    // Marks the task done in memory; the caller saves.
    void CompleteTask(const std::string& id);

    ENGINE_JSON_FIELDS(KTutorialSave, TutorialSaveInfoDict, TutorialFinished)
};

using KTutorialSaveInfo = KTutorialSave::KTutorialSaveInfo;

KIV_SAVE_RECORD(KTutorialSave)

}  // namespace KivExtras
