#pragma once

#include <memory>
#include <string>

#include "core/audio/AudioCatalog.h"
#include "core/audio/AudioData.h"
#include "core/audio/AudioSourceTypes.h"
#include "core/audio/DefaultAudioDataTypes.h"
#include "core/managers/KManagerBase.h"
#include "core/util/KeyValueDict.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Ref.h"

namespace KivCore {

// Plays the game's sounds on two engine players, one for the music and one
// for effects, and follows the settings' music and effects switches.
class AudioManager : public KManagerBase {
public:
    std::shared_ptr<AudioCatalog> allAudioCatalog;
    KeyValueDict<DefaultAudioDataTypes, std::shared_ptr<AudioData>> defaultAudioClipDict;
    engine::Ref<engine::AudioPlayer> musicSource;
    engine::Ref<engine::AudioPlayer> sfxSource;

    static inline engine::Ref<AudioManager> Instance;

    // While true, sound assets play no clip (their haptics still fire).
    bool IsAudioDisabled() const { return isAudioDisabled_; }
    void SetIsAudioDisabled(bool disabled) { isAudioDisabled_ = disabled; }

    void KAwake() override;
    void KStart() override;

    // Once, overlapping; nothing when that source is absent.
    void PlayOneShot(const std::string& clip, AudioSourceTypes sourceType);
    // Throws ArgumentOutOfRangeError naming "sourceType" for a value that is
    // neither Sfx nor Music; defaultSource is not used.
    engine::AudioPlayer* GetAudioSource(AudioSourceTypes sourceType,
                                        engine::AudioPlayer* defaultSource = nullptr);
    void PlayMusic(AudioSourceTypes sourceType);
    void StopMusic(AudioSourceTypes sourceType);
    std::shared_ptr<AudioData> GetDefaultAudioData(DefaultAudioDataTypes dataType) const;

    // What a scene gets without authored audio data: the two players on this
    // object (the music player holding the synthesized "music"), the default
    // catalog, and a default sound for every kind but Hover.
    void UseDefaultAudio();

private:
    bool isAudioDisabled_ = false;
};

}  // namespace KivCore
