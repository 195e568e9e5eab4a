/*
 * Forwards sound requests to the AudioManager and haptic presets to the one registered receiver.
 * Both may be absent, and the request is then dropped.
 */
#include "core/audio/AudioStatic.h"

#include "core/audio/AudioManager.h"

namespace KivCore {
namespace {

struct HapticRegistration {
    IHapticReceiver* receiver = nullptr;
    engine::LifeHandle life;
};

HapticRegistration& Registration() {
    static HapticRegistration registration;
    return registration;
}

}  // namespace

AudioManager* AudioStatic::Manager() {
    return SingletonExtension::Get<AudioManager>();
}

void AudioStatic::PlayFx(AudioData* audioData) {
    if (audioData) audioData->Play();
}

void AudioStatic::PlayFx(DefaultAudioDataTypes dataType) {
    AudioManager* manager = Manager();
    if (!manager) return;
    if (auto data = manager->GetDefaultAudioData(dataType)) data->Play();
}

void AudioStatic::PlayHaptic(HapticTypes preset) {
    HapticRegistration& r = Registration();
    // The receiver is a raw pointer, so its owner's life is checked before the call. A
    // registration made with a null owner has no life and gets no presets.
    if (!r.receiver || !r.life || !r.life->alive) return;
    r.receiver->GiveHaptic(preset);
}

void AudioStatic::SetHapticReceiver(IHapticReceiver* receiver, const engine::Object* owner) {
    Registration() = {receiver, owner ? owner->Life() : nullptr};
}

// Clears only the receiver's own registration, so one that leaves late can't remove its successor.
void AudioStatic::ClearHapticReceiver(const IHapticReceiver* receiver) {
    if (Registration().receiver == receiver) Registration() = {};
}

}  // namespace KivCore
