#pragma once

#include <string>

#include "core/save/KSaver.h"
#include "engine/io/JsonRecord.h"

namespace KivCore {

// The in-game save slot's record; it holds nothing yet.
class InGameMainSave final : public KSaveRecord<InGameMainSave> {
public:
    std::string GetSavePath() const override { return "IngameMain"; }
    SaveTypes GetSaveType() const override { return SaveTypes::InGame; }

    ENGINE_JSON_NO_FIELDS(InGameMainSave)
};

KIV_SAVE_RECORD(InGameMainSave)

}  // namespace KivCore
