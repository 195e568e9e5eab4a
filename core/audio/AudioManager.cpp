/*
 * Routes clips and music to two players and keeps them in line with the settings. KAwake publishes
 * the instance, subscribes to the switches and starts the music; KStart then applies the saved
 * settings. UseDefaultAudio fills whatever players, catalog and default sounds are still absent.
 */
#include "core/audio/AudioManager.h"

#include "core/save/KSaver.h"
#include "core/settings/SettingsSave.h"
#include "core/settings/SettingsUIController.h"
#include "core/util/Errors.h"

namespace KivCore {

void AudioManager::KAwake() {
    // Clips stay silent until KStart has read the saved settings or the effects switch reports a
    // value.
    isAudioDisabled_ = true;
    Instance = InitSingleton<AudioManager>();
    SettingsUIController::IsSfxActive.Subscribe([this](bool on) { isAudioDisabled_ = !on; }).AddTo(*this);
    SettingsUIController::IsMusicActive
        .Subscribe([this](bool on) {
            // The music switch mutes the player and doesn't stop it, so switching back on needs no
            // new start.
            if (musicSource) musicSource->SetMuted(!on);
        })
        .AddTo(*this);
    PlayMusic(AudioSourceTypes::Music);
}

void AudioManager::KStart() {
    auto& settings = KSaver::GetSaveData<SettingsSave>();
    isAudioDisabled_ = !settings.isSfxActive;
    if (musicSource) musicSource->SetMuted(!settings.isMusicActive);
}

engine::AudioPlayer* AudioManager::GetAudioSource(AudioSourceTypes sourceType, engine::AudioPlayer*) {
    switch (sourceType) {
        case AudioSourceTypes::Music:
            return musicSource.Get();
        case AudioSourceTypes::Sfx:
            return sfxSource.Get();
    }
    // Reached by a number cast to the enum that matches neither case, such as 2.
    throw ArgumentOutOfRangeError("sourceType", std::to_string(static_cast<int>(sourceType)),
                                  "Specified argument was out of the range of valid values.");
}

void AudioManager::PlayOneShot(const std::string& clip, AudioSourceTypes sourceType) {
    if (engine::AudioPlayer* source = GetAudioSource(sourceType)) source->PlayOnce(clip);
}

void AudioManager::PlayMusic(AudioSourceTypes sourceType) {
    // The returned player is dropped; the call is here because it throws for an invalid type
    // before the music is touched.
    GetAudioSource(sourceType);
    if (musicSource) musicSource->Start();
}

void AudioManager::StopMusic(AudioSourceTypes sourceType) {
    GetAudioSource(sourceType);
    if (musicSource) musicSource->Stop();
}

std::shared_ptr<AudioData> AudioManager::GetDefaultAudioData(DefaultAudioDataTypes dataType) const {
    // Starts as null, which is what callers get for a kind without an entry, so they must test the
    // result.
    std::shared_ptr<AudioData> data;
    defaultAudioClipDict.TryGetValue(dataType, data);
    return data;
}

void AudioManager::UseDefaultAudio() {
    // A player that is already set is kept, so calling this again adds no second one.
    if (!musicSource) {
        auto* music = Owner().AddComponent<engine::AudioPlayer>();
        music->channel = engine::AudioChannel::Music;
        music->sound = "music";
        musicSource = music;
    }
    if (!sfxSource) sfxSource = Owner().AddComponent<engine::AudioPlayer>();
    if (!allAudioCatalog) allAudioCatalog = std::make_shared<AudioCatalog>(AudioCatalog::MakeDefault());
    using D = DefaultAudioDataTypes;
    const std::pair<D, const char*> defaults[] = {
        {D::Click, "click"},    {D::OpenPanel, "whoosh"}, {D::ClosePanel, "whoosh"}, {D::Select, "pop"},
        {D::Deselect, "click"}, {D::Upgrade, "upgrade"},  {D::Purchase, "purchase"}, {D::Claim, "coin"},
        {D::Drag, "pop"},       {D::Drop, "click"},
    };
    // Only gaps are filled: a kind that already has a sound keeps it, and a name the catalog lacks
    // leaves its kind without an entry.
    for (const auto& [kind, name] : defaults)
        if (!defaultAudioClipDict.ContainsKey(kind))
            if (auto data = allAudioCatalog->GetAudioData(name)) defaultAudioClipDict.Set(kind, data);
}

}  // namespace KivCore
