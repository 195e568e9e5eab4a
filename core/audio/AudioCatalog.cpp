/*
 * Finds sound assets by a linear search over the list and can build a default list from the
 * engine's sound names.
 */
#include "core/audio/AudioCatalog.h"

#include "engine/audio/SoundSynth.h"

namespace KivCore {

std::shared_ptr<AudioData> AudioCatalog::GetAudioData(std::string_view id) const {
    // Null entries are skipped, and of two assets with the same name the earlier one wins.
    for (const auto& data : audioDataList)
        if (data && data->name == id) return data;
    return nullptr;
}

AudioCatalog AudioCatalog::MakeDefault() {
    AudioCatalog catalog;
    for (const char* sound : {"click", "pop", "coin", "merge", "upgrade", "purchase", "whoosh", "error"}) {
        auto data = std::make_shared<AudioData>();
        data->name = sound;
        data->audioID = sound;
        data->targetClipList = {sound};
        catalog.audioDataList.push_back(std::move(data));
    }
    return catalog;
}

}  // namespace KivCore
