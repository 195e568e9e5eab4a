#pragma once

#include <string>

#include "core/save/KSaver.h"
#include "engine/io/JsonRecord.h"

namespace KivExtras {

// Kept for the file's sake: the popups store nothing yet.
class PopupSaveGlobal final : public KivCore::KSaveRecord<PopupSaveGlobal> {
public:
    std::string GetSavePath() const override { return "Popup_Global"; }
    KivCore::SaveTypes GetSaveType() const override { return KivCore::SaveTypes::Global; }

    ENGINE_JSON_NO_FIELDS(PopupSaveGlobal)
};

KIV_SAVE_RECORD(PopupSaveGlobal)

}  // namespace KivExtras
