#pragma once

#include <string>

#include "core/save/KSaver.h"
#include "engine/io/JsonRecord.h"

namespace KivCore {

// The settings panel's switches and mixer volumes (percentages 0..100). The
// video fields are kept for the file's shape; nothing reads or writes them.
class SettingsSave final : public KSaveRecord<SettingsSave> {
public:
    int qualityIndex = -1;
    int resolutionIndex = -1;
    int textureQualityIndex = -1;
    int aaIndex = -1;
    bool isFullscreen = false;
    float masterVolume = 100;
    float musicVolume = 100;
    float sfxVolume = 100;
    bool isHapticActive = true;
    bool isSfxActive = true;
    bool isMusicActive = true;

    std::string GetSavePath() const override { return "Settings"; }
    SaveTypes GetSaveType() const override { return SaveTypes::Global; }

    ENGINE_JSON_FIELDS(SettingsSave, qualityIndex, resolutionIndex, textureQualityIndex, aaIndex,
                       isFullscreen, masterVolume, musicVolume, sfxVolume, isHapticActive, isSfxActive,
                       isMusicActive)
};

KIV_SAVE_RECORD(SettingsSave)

}  // namespace KivCore
