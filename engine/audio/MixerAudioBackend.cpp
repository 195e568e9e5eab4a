/*
 * Converts each sound once to the device's format, caches the result by name and plays it on
 * SDL_mixer channels. Each mixer channel remembers its sound's own volume and the game channel it
 * follows, so a later gain change can recompute the level of a sound already playing. The cached
 * chunks point into byte buffers owned by the cache, so playback has to stop before an entry is
 * removed. Open and the destructor pair the audio subsystem and device calls in opposite order.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr int kMusicChannel = 0;

// Gain 0.5 becomes 64 of 128, while 1.5 would be 192 and is held at 128. A boost above 0 dB
// therefore only lifts sounds whose own volume leaves room.
int MixerVolume(float gain) {
    return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
    auto fail = [&](const char* what) {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("audio subsystem");
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // The message is built before the subsystem shuts down, since that call could change SDL's
        // error text.
        auto result = fail("audio device");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return result;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    Uint16 format = 0;
    // Chunk converts to the format the mixer reports here, not to the one requested above.
    Mix_QuerySpec(&backend->frequency_, &format, &backend->channels_);
    backend->format_ = format;
    // One more than the effect voices, for the music on channel 0.
    Mix_AllocateChannels(kEffectVoices + 1);
    Mix_ReserveChannels(1);  // effects never take the music's channel
    backend->voiceChannel_.fill(AudioChannel::Effects);
    backend->voiceChannel_[kMusicChannel] = AudioChannel::Music;
    for (int c = 0; c <= kEffectVoices; ++c) Mix_Volume(c, MIX_MAX_VOLUME);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Halting comes first because playing channels still use the chunks, and the chunks must be
    // freed while the mixer is open.
    Mix_HaltChannel(-1);
    for (auto& entry : prepared_) Mix_FreeChunk(entry.second.chunk);
    prepared_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns the cached chunk for the sound's name, converting on first use. Null means the sound has
// no samples or could not be converted; failures are not cached, so the next request tries again.
Mix_Chunk* MixerAudioBackend::Chunk(const Sound& sound) {
    auto it = prepared_.find(sound.name);
    if (it != prepared_.end()) return it->second.chunk;
    if (sound.samples.empty()) return nullptr;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, sound.sampleRate, format_, static_cast<Uint8>(channels_),
                          frequency_) < 0)
        return nullptr;
    Prepared prepared;
    const auto inBytes = static_cast<int>(sound.samples.size() * sizeof(float));
    // SDL converts in place and may need more room than the input: 1000 samples are 4000 bytes,
    // and a len_mult of 2 calls for 8000.
    prepared.bytes.resize(static_cast<size_t>(inBytes) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(prepared.bytes.data(), sound.samples.data(), static_cast<size_t>(inBytes));
    cvt.len = inBytes;
    cvt.buf = prepared.bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
    // len_cvt is only meaningful after a conversion. Shrinking a vector does not reallocate, so
    // its data stays where it is.
    prepared.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : inBytes));
    // Mix_QuickLoad_RAW does not copy the bytes, so the buffer has to outlive the chunk.
    prepared.chunk = Mix_QuickLoad_RAW(prepared.bytes.data(), static_cast<Uint32>(prepared.bytes.size()));
    if (!prepared.chunk) return nullptr;
    // Moving the vector into the map hands over its heap buffer, so the chunk's pointer stays
    // valid.
    return prepared_.emplace(sound.name, std::move(prepared)).first->second.chunk;
}

void MixerAudioBackend::Forget(const std::string& soundName) {
    auto it = prepared_.find(soundName);
    if (it == prepared_.end()) return;
    // Every channel that last used this chunk is stopped, music included, before its bytes go
    // away.
    for (int c = 0; c <= kEffectVoices; ++c)
        if (Mix_GetChunk(c) == it->second.chunk) Mix_HaltChannel(c);
    Mix_FreeChunk(it->second.chunk);
    prepared_.erase(it);
}

// The level is the sound's own volume times its channel's gain: 0.5 at gain 0.5 gives 0.25, or 32
// of 128.
void MixerAudioBackend::ApplyVolume(int mixerChannel) {
    AudioChannel channel = voiceChannel_[static_cast<size_t>(mixerChannel)];
    Mix_Volume(mixerChannel,
               MixerVolume(voiceVolume_[static_cast<size_t>(mixerChannel)] * ChannelGain(channel)));
}

void MixerAudioBackend::DoPlayOnce(AudioChannel channel, const Sound& sound, float volume) {
    Mix_Chunk* chunk = Chunk(sound);
    if (!chunk) return;
    // Set the voice's level before it starts, so the first samples are right.
    int voice = -1;
    // The search starts at 1 because channel 0 belongs to the music, even for one-shots that
    // follow the music gain.
    for (int c = 1; c <= kEffectVoices && voice < 0; ++c)
        if (!Mix_Playing(c)) voice = c;
    if (voice < 0) return;  // every voice busy: this one-shot is dropped
    voiceVolume_[static_cast<size_t>(voice)] = volume;
    voiceChannel_[static_cast<size_t>(voice)] = channel;
    ApplyVolume(voice);
    Mix_PlayChannel(voice, chunk, 0);
}

void MixerAudioBackend::DoStartMusic(const Sound& sound, bool loop, float volume) {
    Mix_Chunk* chunk = Chunk(sound);
    if (!chunk) return;
    voiceVolume_[kMusicChannel] = volume;
    voiceChannel_[kMusicChannel] = AudioChannel::Music;
    ApplyVolume(kMusicChannel);
    // A loop count of -1 repeats without end and 0 plays once. Music already on this channel is
    // replaced.
    Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
}

void MixerAudioBackend::DoStopMusic() {
    Mix_HaltChannel(kMusicChannel);
}

// The base class has already stored the new gain, which ApplyVolume reads back. One-shots assigned
// to the channel are updated along with the music.
void MixerAudioBackend::DoSetChannelGain(AudioChannel channel, float) {
    for (int c = 0; c <= kEffectVoices; ++c)
        if (voiceChannel_[static_cast<size_t>(c)] == channel) ApplyVolume(c);
}

int MixerAudioBackend::EffectsSounding() const {
    int count = 0;
    for (int c = 1; c <= kEffectVoices; ++c) count += Mix_Playing(c) ? 1 : 0;
    return count;
}

}  // namespace engine
