/*
 * Looks up sounds by name, turns bus levels and mutes into one linear gain per channel, and passes
 * playback to a backend. Levels and mutes live here, not in the backend, so each change goes
 * through ApplyGains, which pushes both channel gains again. The constructor settles on a backend
 * before anything can play, and the rest of the class relies on that pointer being set. The
 * overloads that take a name resolve it first and then share the path of those that take a Sound.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Decibels.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SoundSynth.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Synthesis takes a noticeable moment; every world of the process shares one set.
const std::vector<Sound>& DefaultSounds() {
    static const std::vector<Sound> sounds = SoundSynth::DefaultSounds();
    return sounds;
}

}  // namespace

AudioSystem::AudioSystem(World& world) {
    // Each world gets its own copies, so AddSound can replace one without touching other worlds.
    for (const Sound& s : DefaultSounds()) sounds_[s.name] = std::make_unique<Sound>(s);
    if (!world.Headless()) {
        std::string error;
        backend_ = MixerAudioBackend::Open(&error);
        if (!backend_) Log::Warning("audio: no sound device (" + error + "); the game runs silent");
    }
    // Covers both the headless case and a failed open. From here on backend_ is not null, and the
    // other methods use it unchecked.
    if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
    ApplyGains();
}

AudioSystem::~AudioSystem() = default;

const Sound* AudioSystem::FindSound(std::string_view name) const {
    auto it = sounds_.find(name);
    // This world's own sounds hide registered ones of the same name.
    return it == sounds_.end() ? SoundSynth::FindRegistered(name) : it->second.get();
}

const Sound& AudioSystem::AddSound(Sound sound) {
    // The mixer backend keeps converted samples by name, so without this it would go on playing
    // the old ones.
    backend_->Forget(sound.name);
    auto& slot = sounds_[sound.name];
    // Replacing a sound destroys the previous object, so pointers from FindSound and references
    // from AddSound for that name become invalid.
    slot = std::make_unique<Sound>(std::move(sound));
    return *slot;
}

std::vector<std::string> AudioSystem::SoundNames() const {
    std::vector<std::string> names;
    for (auto& entry : sounds_) names.push_back(entry.first);
    // Registered names that this world also holds are skipped, so no shared name is listed twice.
    // The appended ones arrive after the map's ordered keys, hence the sort.
    for (std::string& name : SoundSynth::RegisteredNames())
        if (!sounds_.count(name)) names.push_back(std::move(name));
    std::sort(names.begin(), names.end());
    return names;
}

void AudioSystem::Play(const Sound& sound, float volume, AudioChannel channel) {
    backend_->PlayOnce(channel, sound, volume);
}

const Sound* AudioSystem::FindOrWarn(std::string_view name) {
    const Sound* sound = FindSound(name);
    // emplace reports true only when the name is new to the set, which limits the warning to once
    // per name and world.
    if (!sound && warnedUnknown_.emplace(name).second)
        Log::Warning("audio: there is no sound named '" + std::string(name) + "'");
    return sound;
}

bool AudioSystem::Play(std::string_view soundName, float volume, AudioChannel channel) {
    const Sound* sound = FindOrWarn(soundName);
    if (sound) Play(*sound, volume, channel);
    return sound != nullptr;
}

void AudioSystem::StartMusic(const Sound& sound, bool loop, float volume) {
    backend_->StartMusic(sound, loop, volume);
}

bool AudioSystem::StartMusic(std::string_view soundName, bool loop, float volume) {
    const Sound* sound = FindOrWarn(soundName);
    if (sound) StartMusic(*sound, loop, volume);
    return sound != nullptr;
}

void AudioSystem::StopMusic() {
    backend_->StopMusic();
}

void AudioSystem::SetVolumeDb(AudioBus bus, float decibels) {
    // std::clamp would let NaN through, since its comparisons are all false.
    if (std::isnan(decibels)) decibels = kSilentDecibels;
    volumeDb_[static_cast<int>(bus)] = std::clamp(decibels, kSilentDecibels, 24.0f);
    ApplyGains();
}

void AudioSystem::SetMuted(AudioChannel channel, bool muted) {
    muted_[Index(channel)] = muted;
    ApplyGains();
}

float AudioSystem::ChannelGain(AudioChannel channel) const {
    if (Muted(channel)) return 0;
    AudioBus bus = channel == AudioChannel::Music ? AudioBus::Music : AudioBus::Effects;
    // Multiplying gains adds decibels: Master and Music both at -6.02 dB give about 0.5 * 0.5 =
    // 0.25, the same as -12.04 dB.
    return DecibelsToGain(VolumeDb(AudioBus::Master)) * DecibelsToGain(VolumeDb(bus));
}

void AudioSystem::ApplyGains() {
    // Both channels are refreshed each time because a Master change moves both.
    for (AudioChannel c : {AudioChannel::Music, AudioChannel::Effects})
        backend_->SetChannelGain(c, ChannelGain(c));
}

void AudioSystem::NameVolume(std::string name, AudioBus bus) {
    // Naming a bus again under a known name points that name at the new bus.
    namedVolumes_[std::move(name)] = bus;
}

bool AudioSystem::SetNamedVolumeDb(std::string_view name, float decibels) {
    auto it = namedVolumes_.find(name);
    if (it == namedVolumes_.end()) return false;
    SetVolumeDb(it->second, decibels);
    return true;
}

std::optional<float> AudioSystem::NamedVolumeDb(std::string_view name) const {
    auto it = namedVolumes_.find(name);
    if (it == namedVolumes_.end()) return std::nullopt;
    return VolumeDb(it->second);
}

void AudioSystem::UseBackend(std::unique_ptr<AudioBackend> backend) {
    // Ignoring null keeps backend_ usable. The record of played sounds and the current music
    // belong to the old backend and go with it.
    if (!backend) return;
    backend_ = std::move(backend);
    ApplyGains();
}

}  // namespace engine
