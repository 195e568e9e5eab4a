#pragma once

#include "core/audio/AudioData.h"
#include "core/audio/DefaultAudioDataTypes.h"
#include "core/audio/HapticTypes.h"
#include "core/audio/IHapticReceiver.h"
#include "engine/scene/Ref.h"

namespace KivCore {

class AudioManager;

// The entry point for code that wants a sound.
class AudioStatic {
public:
    AudioStatic() = delete;

    static AudioManager* Manager();
    // Plays the asset (nothing for null).
    static void PlayFx(AudioData* audioData);
    // Plays the default sound of that kind; nothing when there is none.
    static void PlayFx(DefaultAudioDataTypes dataType);
    // Hands the preset to the haptics service when one is registered.
    static void PlayHaptic(HapticTypes preset);

    // The haptics service registers itself when it wakes; the registration
    // ends by itself once `owner` is destroyed.
    static void SetHapticReceiver(IHapticReceiver* receiver, const engine::Object* owner);
    static void ClearHapticReceiver(const IHapticReceiver* receiver);
};

}  // namespace KivCore
