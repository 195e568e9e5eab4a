/*
 * Wires four test buttons to two audio players and the mix. The first frame records the bus
 * levels, gives the players their clips and connects the buttons; from then on a click runs one
 * operation, which reports through Log. Reset uses the recorded levels, so it relies on the first
 * frame having run. Players and buttons are optional, and whatever is not set is skipped.
 */
#include "publisher/sdk/AudioDebugTestPanel.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"

namespace Corvane_SDK {
namespace {

// Trims the zeros that std::to_string pads with: 0.500000 becomes 0.5. The decimal point stops the
// trimming and is then dropped itself, so 10.000000 gives 10, not 1.
std::string Number(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

std::string YesNo(bool v) {
    return v ? "True" : "False";
}

}  // namespace

void AudioDebugTestPanel::Log(const std::string& line) {
    engine::Log::Info("[AudioDebug] " + line);
}

void AudioDebugTestPanel::OnFirstFrame() {
    auto& audio = GetWorld().Get<engine::AudioSystem>();
    // The record is static, so a panel started later overwrites the levels an earlier one took.
    _audioConfiguration = {audio.VolumeDb(engine::AudioBus::Master), audio.VolumeDb(engine::AudioBus::Music),
                           audio.VolumeDb(engine::AudioBus::Effects)};
    Log("Audio debug panel started.");
    // With no clip named, the player keeps its own sound, channel and loop setting.
    if (musicSource && !musicClip.empty()) {
        musicSource->channel = engine::AudioChannel::Music;
        musicSource->sound = musicClip;
        musicSource->loop = true;
    }
    if (sfxSource && !sfxClip.empty()) sfxSource->sound = sfxClip;
    engine::Ref<AudioDebugTestPanel> self = this;
    // Binds one button to one member function; the Ref check makes a click after the panel is gone
    // do nothing.
    auto wire = [self](engine::Ref<engine::UiButton>& button, void (AudioDebugTestPanel::*op)()) {
        if (button)
            button->AddClickListener([self, op] {
                if (self) (self.Get()->*op)();
            });
    };
    wire(playMusicButton, &AudioDebugTestPanel::PlayMusic);
    wire(playSfxButton, &AudioDebugTestPanel::PlaySfx);
    wire(logVolumeButton, &AudioDebugTestPanel::LogVolumeInfo);
    wire(resetAllAudioButton, &AudioDebugTestPanel::ResetAudioConfig);
}

// Works as a toggle: a click while music plays only stops it, and musicVolume is applied at the
// next start.
void AudioDebugTestPanel::PlayMusic() {
    if (!musicSource) return;
    if (musicSource->IsPlaying()) {
        Log("Music is playing. Stopping...");
        musicSource->Stop();
        return;
    }
    Log("Playing music...");
    musicSource->volume = musicVolume;
    musicSource->Start();
}

void AudioDebugTestPanel::PlaySfx() {
    if (!sfxSource) return;
    Log("Playing SFX...");
    sfxSource->volume = sfxVolume;
    // Without a clip nothing is played, though the volume is already set and the line logged.
    if (!sfxClip.empty()) sfxSource->PlayOnce(sfxClip);
}

void AudioDebugTestPanel::LogVolumeInfo() {
    auto& audio = GetWorld().Get<engine::AudioSystem>();
    Log("Audio Status:");
    Log("Master volume (dB): " + Number(audio.VolumeDb(engine::AudioBus::Master)));
    // A missing player leaves its values blank in the line instead of being dereferenced.
    Log("Music volume: " + (musicSource ? Number(musicSource->volume) : std::string()) +
        ", playing: " + (musicSource ? YesNo(musicSource->IsPlaying()) : std::string()));
    Log("SFX volume: " + (sfxSource ? Number(sfxSource->volume) : std::string()) +
        ", has clip: " + (sfxSource ? YesNo(!sfxClip.empty()) : std::string()));
}

void AudioDebugTestPanel::ResetAudioConfig() {
    Log("Resetting audio system...");
    auto& audio = GetWorld().Get<engine::AudioSystem>();
    audio.SetVolumeDb(engine::AudioBus::Master, _audioConfiguration.masterDb);
    audio.SetVolumeDb(engine::AudioBus::Music, _audioConfiguration.musicDb);
    audio.SetVolumeDb(engine::AudioBus::Effects, _audioConfiguration.effectsDb);
    if (musicSource) {
        musicSource->volume = musicVolume;
        // Starts the music whether or not it was playing before the reset.
        musicSource->Start();
        Log("Music source restarted.");
    }
    if (sfxSource) {
        sfxSource->volume = sfxVolume;
        Log("SFX source volume restored.");
    }
    // 0 dB is a linear gain of 1, the figure the message below gives.
    audio.SetVolumeDb(engine::AudioBus::Master, 0);
    Log("Master volume reset to 1.");
}

}  // namespace Corvane_SDK
