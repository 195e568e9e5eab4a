#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/AudioData.h"

namespace KivCore {

// Every sound asset of the game, looked up by asset name.
class AudioCatalog {
public:
    std::vector<std::shared_ptr<AudioData>> audioDataList;
    std::string audioDataPath;  // where the editor keeps the assets; not read at run time

    const std::vector<std::shared_ptr<AudioData>>& AudioDataList() const { return audioDataList; }
    // The first asset of that name, or null.
    std::shared_ptr<AudioData> GetAudioData(std::string_view id) const;

    // One asset per synthesized sound of the engine, named after it, no haptic.
    static AudioCatalog MakeDefault();
};

}  // namespace KivCore
