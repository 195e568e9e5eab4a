#pragma once

#include <string>

#include "core/save/KSaver.h"
#include "engine/io/JsonRecord.h"

namespace KivCore {

// The two global values that SaveStatic mirrors.
class GlobalMainSave final : public KSaveRecord<GlobalMainSave> {
public:
    int activeSaveIndex = 0;
    bool hasSave = false;

    std::string GetSavePath() const override { return "GlobalMain"; }
    SaveTypes GetSaveType() const override { return SaveTypes::Global; }

    ENGINE_JSON_FIELDS(GlobalMainSave, activeSaveIndex, hasSave)
};

KIV_SAVE_RECORD(GlobalMainSave)

}  // namespace KivCore
