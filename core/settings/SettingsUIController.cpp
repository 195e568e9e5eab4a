#include "core/settings/SettingsUIController.h"

#include "core/audio/AudioStatic.h"
#include "core/events/RBuss.h"
#include "core/save/SaveStatic.h"
#include "core/settings/SettingsREvents.h"
#include "core/settings/SettingsSave.h"
#include "engine/audio/Decibels.h"
#include "engine/input/Input.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"

namespace KivCore {
namespace {

void SetActive(engine::Component* c, bool active) {
    if (c) c->Owner().SetActive(active);
}

}  // namespace

void SettingsUIController::BindMixerVolumes(engine::AudioSystem& mixer) {
    const std::pair<const char*, engine::AudioBus> names[] = {{"MasterVolume", engine::AudioBus::Master},
                                                              {"MusicVolume", engine::AudioBus::Music},
                                                              {"SfxVolume", engine::AudioBus::Effects}};
    for (const auto& [name, bus] : names)
        if (!mixer.NamedVolumeDb(name)) mixer.NameVolume(name, bus);
}

engine::AudioSystem& SettingsUIController::Mixer() {
    if (!audioMixer) audioMixer = &GetWorld().Get<engine::AudioSystem>();
    BindMixerVolumes(*audioMixer);
    return *audioMixer;
}

void SettingsUIController::OnCreate() {
    SetActive(openButton.Get(), true);
    if (settingsPanelRoot) settingsPanelRoot->SetActive(false);
    SetVersion();
    if (cheatButton) cheatButton->AddClickListener([this] { CheatTapped(); });
    if (closeButton)
        closeButton->AddClickListener([this] {
            AudioStatic::PlayFx(DefaultAudioDataTypes::ClosePanel);
            SaveSettings();
            CloseSettings();
        });
    if (openButton)
        openButton->AddClickListener([this] {
            AudioStatic::PlayFx(DefaultAudioDataTypes::OpenPanel);
            OpenSettings();
        });
    if (hapticToggle) hapticToggle->AddChangeAction([](bool on) { IsHapticActive.SetValue(on); });
    if (sfxToggle) sfxToggle->AddChangeAction([](bool on) { IsSfxActive.SetValue(on); });
    if (musicToggle) musicToggle->AddChangeAction([](bool on) { IsMusicActive.SetValue(on); });
}

void SettingsUIController::OnFrame() {
    auto* input = GetWorld().Find<engine::Input>();
    if (!input || !input->BackPressed()) return;
    if (!_isSettingsPanelOpened) {
        OpenSettings();
        return;
    }
    CloseSettings();
    SaveSettings();
}

void SettingsUIController::OnDisable() {
    listensToCheatTaps_ = false;
}

void SettingsUIController::CheatTapped() {
    if (!listensToCheatTaps_) return;
    const double now = GetWorld().GetTime().UnscaledNow();
    // Each tap pairs with the one before it, so three fast taps make two pairs.
    const bool fast = hasCheatTap_ && now - lastCheatTap_ <= kCheatTapSeconds + 1e-9;
    hasCheatTap_ = true;
    lastCheatTap_ = now;
    if (fast && CheatDoubleTapped) CheatDoubleTapped();
}

void SettingsUIController::SetVersion() {
    if (noticeVersionText) noticeVersionText->SetText("Version: TZO_" + ApplicationVersion);
}

void SettingsUIController::LoadSettings() {
    const SettingsSave& save = KSaver::GetSaveData<SettingsSave>();
    SetMasterVolume(100);
    const std::pair<SettingsToggle*, std::pair<ReactiveFlag*, bool>> switches[] = {
        {hapticToggle.Get(), {&IsHapticActive, save.isHapticActive}},
        {sfxToggle.Get(), {&IsSfxActive, save.isSfxActive}},
        {musicToggle.Get(), {&IsMusicActive, save.isMusicActive}},
    };
    for (const auto& [toggle, flag] : switches) {
        if (toggle) {
            if (flag.second)
                toggle->Activate();
            else
                toggle->DeActivate();
        }
        flag.first->SetValue(flag.second);
    }
    GetWorld().Get<engine::RoutineSystem>().CallAfter(this, 0.5, [this] { StartSettings(); });
}

void SettingsUIController::StartSettings() {
    const SettingsSave& save = KSaver::GetSaveData<SettingsSave>();
    SetMasterVolume(save.masterVolume);
    SetMusicVolume(save.musicVolume);
    SetSfxVolume(save.sfxVolume);
}

void SettingsUIController::SetMixerVolume(const char* name, float volume, float& remembered) {
    Mixer().SetNamedVolumeDb(name, engine::PercentToDecibels(volume));
    remembered = volume;
}

void SettingsUIController::SetMasterVolume(float v) {
    SetMixerVolume("MasterVolume", v, _currentMasterVolume);
}
void SettingsUIController::SetMusicVolume(float v) {
    SetMixerVolume("MusicVolume", v, _currentMusicVolume);
}
void SettingsUIController::SetSfxVolume(float v) {
    SetMixerVolume("SfxVolume", v, _currentSfxVolume);
}

void SettingsUIController::OpenSettings() {
    GetWorld().GetTime().SetScale(0);
    SetActive(openButton.Get(), false);
    _isSettingsPanelOpened = true;
    if (settingsPanelRoot) settingsPanelRoot->SetActive(true);
    RBuss::Publish(SettingsREvents::SettingsOpenedREvent{});
}

void SettingsUIController::CloseSettings() {
    GetWorld().GetTime().SetScale(1);
    SetActive(openButton.Get(), true);
    _isSettingsPanelOpened = false;
    if (settingsPanelRoot) settingsPanelRoot->SetActive(false);
    RBuss::Publish(SettingsREvents::SettingsClosedREvent{});
    SaveStatic::Save();
}

void SettingsUIController::SaveSettings() {
    SettingsSave& save = KSaver::GetSaveData<SettingsSave>();
    save.masterVolume = _currentMasterVolume;
    save.musicVolume = _currentMusicVolume;
    save.sfxVolume = _currentSfxVolume;
    save.isHapticActive = IsHapticActive.Value();
    save.isSfxActive = IsSfxActive.Value();
    save.isMusicActive = IsMusicActive.Value();
    save.Save();
}

}  // namespace KivCore
