#pragma once

#include <string>
#include <vector>

#include "core/audio/AudioSourceTypes.h"
#include "core/audio/HapticTypes.h"
#include "core/util/KAsset.h"
#include "engine/io/JsonRecord.h"

namespace KivCore {

// A sound asset: clips (names of the engine's sounds) played in turn or at
// random, the source they play on and the haptic preset that comes with them.
// Users share one object per asset, and with it the turn of the clips.
class AudioData : public KAsset<AudioData> {
public:
    std::string name;  // the asset's name, what catalogs look it up by
    std::string audioID;
    AudioSourceTypes sourceType = AudioSourceTypes::Sfx;
    std::vector<std::string> targetClipList;
    bool playRandomly = false;
    HapticTypes hapticType = HapticTypes::None;

    const std::string& AudioID() const { return audioID; }
    AudioSourceTypes SourceType() const { return sourceType; }

    // Fires the haptic, then, unless audio is disabled, plays one clip once.
    void Play();
    // Position of the next clip when clips are played in turn.
    int LastPlayedIndex() const { return _lastPlayedIndex; }

    ENGINE_JSON_FIELDS(AudioData, name, audioID, sourceType, targetClipList, playRandomly, hapticType)

private:
    int _lastPlayedIndex = 0;
};

}  // namespace KivCore
