/*
 * Runs the settings panel: it opens and closes it, applies the saved values and writes them back.
 * LoadSettings must be called from outside; it sets the switches and flags at once and the mixer
 * half a second later. The on/off switches write to shared reactive flags, while the volumes go to
 * the mixer and are remembered here as percentages, and SaveSettings collects both into the
 * record. Game time stands still while the panel is open. Each opening also rebuilds the quality
 * and resolution lists from the display, which is the source of truth for the video rows.
 */
#include "core/settings/SettingsUIController.h"

#include <algorithm>

#include "core/audio/AudioStatic.h"
#include "core/events/RBuss.h"
#include "core/save/SaveStatic.h"
#include "core/settings/SettingsREvents.h"
#include "core/settings/SettingsSave.h"
#include "engine/audio/Decibels.h"
#include "engine/input/Input.h"
#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace KivCore {
namespace {

// Switches the owning object, not just the component, and accepts null so that a panel may lack
// some of its parts.
void SetActive(engine::Component* c, bool active) {
    if (c) c->Owner().SetActive(active);
}

}  // namespace

std::string SettingsUIController::ApplicationVersion = PEGFALL_VERSION;

void SettingsUIController::BindMixerVolumes(engine::AudioSystem& mixer) {
    const std::pair<const char*, engine::AudioBus> names[] = {{"MasterVolume", engine::AudioBus::Master},
                                                              {"MusicVolume", engine::AudioBus::Music},
                                                              {"SfxVolume", engine::AudioBus::Effects}};
    // A name that is already bound is left alone, so repeated calls change nothing and an earlier
    // binding to another bus is kept.
    for (const auto& [name, bus] : names)
        if (!mixer.NamedVolumeDb(name)) mixer.NameVolume(name, bus);
}

engine::AudioSystem& SettingsUIController::Mixer() {
    if (!audioMixer) audioMixer = &GetWorld().Get<engine::AudioSystem>();
    // Done on every access because the volumes are set by name, and audioMixer may have been
    // assigned from outside without those names.
    BindMixerVolumes(*audioMixer);
    return *audioMixer;
}

// Brings the panel to its closed state and attaches the listeners. Every part is optional and is
// skipped when its reference is empty.
void SettingsUIController::OnCreate() {
    SetActive(openButton.Get(), true);
    if (settingsPanelRoot) settingsPanelRoot->SetActive(false);
    SetVersion();
#ifndef PEGFALL_NO_CHEATS
    if (cheatButton) cheatButton->AddClickListener([this] { CheatTapped(); });
#endif
    if (closeButton)
        closeButton->AddClickListener([this] {
            AudioStatic::PlayFx(DefaultAudioDataTypes::ClosePanel);
            // The record is updated first, because CloseSettings ends with SaveStatic::Save().
            SaveSettings();
            CloseSettings();
        });
    if (openButton)
        openButton->AddClickListener([this] {
            AudioStatic::PlayFx(DefaultAudioDataTypes::OpenPanel);
            OpenSettings();
        });
    // The steps touch only static flags and so capture nothing; a flag set to the value it already
    // has tells nobody.
    if (hapticToggle) hapticToggle->AddChangeAction([](bool on) { IsHapticActive.SetValue(on); });
    if (sfxToggle) sfxToggle->AddChangeAction([](bool on) { IsSfxActive.SetValue(on); });
    if (musicToggle) musicToggle->AddChangeAction([](bool on) { IsMusicActive.SetValue(on); });
    if (fullscreenToggle) fullscreenToggle->AddValueChangedListener([this](bool on) { SetFullscreen(on); });
}

// The back key does one thing per press: it opens a closed panel, folds an open list, or closes
// the panel.
void SettingsUIController::OnFrame() {
    auto* input = GetWorld().Find<engine::Input>();
    if (!input || !input->BackPressed()) return;
    if (!_isSettingsPanelOpened) {
        // Uses the same test as a tap, so the key cannot open the settings while something else
        // covers the gear.
        if (BackKeyReaches(openButton.Get())) OpenSettings();
        return;
    }
    // An open list takes the key first, as a tap beside it would.
    for (engine::UiDropdown* list : {resolutionDropdown.Get(), qualityDropdown.Get()})
        if (list && list->IsExpanded()) {
            list->Hide();
            return;
        }
    if (!BackKeyReaches(closeButton.Get())) return;
    CloseSettings();
    SaveSettings();
}

// True when a tap on the middle of the button would reach it: the button must be active along with
// its parents, and be the topmost selectable at that point. A popup drawn over it therefore blocks
// the key as well.
bool SettingsUIController::BackKeyReaches(engine::UiButton* button) {
    if (!button || !button->Owner().ActiveInHierarchy()) return false;
    auto* rect = button->Owner().GetComponent<engine::UiRect>();
    // Without a rectangle there is no point to test, so being active is enough.
    if (!rect) return true;
    return GetWorld().Get<engine::UiSystem>().TopmostSelectableAt(rect->ScreenRect().Center()) == button;
}

void SettingsUIController::OnDisable() {
#ifndef PEGFALL_NO_CHEATS
    listensToCheatTaps_ = false;
#endif
}

#ifndef PEGFALL_NO_CHEATS
void SettingsUIController::CheatTapped() {
    if (!listensToCheatTaps_) return;
    // Unscaled, because the open panel has set the time scale to 0 and scaled time would not
    // advance between taps. The tiny allowance in the comparison keeps a gap of exactly
    // kCheatTapSeconds from failing through rounding.
    const double now = GetWorld().GetTime().UnscaledNow();
    // Each tap pairs with the one before it, so three fast taps make two pairs.
    const bool fast = hasCheatTap_ && now - lastCheatTap_ <= kCheatTapSeconds + 1e-9;
    // Recorded whether or not the tap was fast, so a slow tap starts a new pair.
    hasCheatTap_ = true;
    lastCheatTap_ = now;
    if (fast && CheatDoubleTapped) CheatDoubleTapped();
}
#endif

void SettingsUIController::SetVersion() {
    if (noticeVersionText) noticeVersionText->SetText("Version: TZO_" + ApplicationVersion);
}

// Applies the record in two stages: switches and flags now, mixer volumes through StartSettings
// after the delay.
void SettingsUIController::LoadSettings() {
    const SettingsSave& save = KSaver::GetSaveData<SettingsSave>();
    // This also sets _currentMasterVolume to 100, which is why the saved value has to be copied
    // back further down.
    SetMasterVolume(100);
    const std::pair<SettingsToggle*, std::pair<ReactiveFlag*, bool>> switches[] = {
        {hapticToggle.Get(), {&IsHapticActive, save.isHapticActive}},
        {sfxToggle.Get(), {&IsSfxActive, save.isSfxActive}},
        {musicToggle.Get(), {&IsMusicActive, save.isMusicActive}},
    };
    // The toggle comes first so that its images match the record. The flag is then set directly as
    // well, which covers a missing toggle or one without its change step yet; if the step already
    // ran, the second call finds an equal value and does nothing.
    for (const auto& [toggle, flag] : switches) {
        if (toggle) {
            if (flag.second)
                toggle->Activate();
            else
                toggle->DeActivate();
        }
        flag.first->SetValue(flag.second);
    }
    // The mixer follows the record half a second later, but the panel may be
    // opened and closed (and so saved) before then, with game time stopped.
    _currentMasterVolume = save.masterVolume;
    _currentMusicVolume = save.musicVolume;
    _currentSfxVolume = save.sfxVolume;
    GetWorld().Get<engine::RoutineSystem>().CallAfter(this, 0.5, [this] { StartSettings(); });
}

void SettingsUIController::StartSettings() {
    // Read again instead of captured, so volumes saved during the delay are the ones applied.
    const SettingsSave& save = KSaver::GetSaveData<SettingsSave>();
    SetMasterVolume(save.masterVolume);
    SetMusicVolume(save.musicVolume);
    SetSfxVolume(save.sfxVolume);
}

void SettingsUIController::SetMixerVolume(const char* name, float volume, float& remembered) {
    // The mixer gets decibels while `remembered` keeps the percentage, so saving needs no
    // conversion back.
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
    engine::Time& time = GetWorld().GetTime();
    // Taken only on the way from closed to open. With a scale of 1, a second call while open would
    // otherwise store the 0 set below, and closing would leave the game stopped.
    if (!_isSettingsPanelOpened) timeScaleBeforeOpening_ = time.Scale();
    time.SetScale(0);
    SetActive(openButton.Get(), false);
    _isSettingsPanelOpened = true;
    if (settingsPanelRoot) settingsPanelRoot->SetActive(true);
    // Repeated at every opening, so the rows show the display's present state even if it changed
    // while the panel was closed.
    InitVideoSettings();
    RBuss::Publish(SettingsREvents::SettingsOpenedREvent{});
}

void SettingsUIController::CloseSettings() {
    // Guarded so that closing a panel that is not open leaves the current time scale alone.
    if (_isSettingsPanelOpened) GetWorld().GetTime().SetScale(timeScaleBeforeOpening_);
    SetActive(openButton.Get(), true);
    _isSettingsPanelOpened = false;
    if (settingsPanelRoot) settingsPanelRoot->SetActive(false);
    RBuss::Publish(SettingsREvents::SettingsClosedREvent{});
    // Comes after the closed message, so whatever listeners change in their saved data while
    // handling it can still be included.
    SaveStatic::Save();
}

void SettingsUIController::SaveSettings() {
    // A reference to the shared record, not a copy. Only the volumes and the three switches are
    // overwritten; its video fields stay as they were.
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

namespace KivCore {

engine::Display& SettingsUIController::Screen() {
    return GetWorld().Get<engine::Display>();
}

// Keeps the first of equal entries and their order: A, B, A becomes A, B. It compares each entry
// with all those kept so far, which suits a short list.
std::vector<SettingsUIController::Resolution> SettingsUIController::WithoutDuplicates(
    const std::vector<Resolution>& resolutions) {
    std::vector<Resolution> unique;
    for (const Resolution& r : resolutions)
        if (std::find(unique.begin(), unique.end(), r) == unique.end()) unique.push_back(r);
    return unique;
}

void SettingsUIController::InitVideoSettings() {
    InitQualityDropdown();
    InitResolutionDropdown();
    // Without notify, since showing the state must not call SetFullscreen.
    if (fullscreenToggle) fullscreenToggle->SetIsOnWithoutNotify(Screen().IsFullscreen());
}

void SettingsUIController::InitQualityDropdown() {
    QualityTextList = engine::Display::QualityNames();
    engine::UiDropdown* list = qualityDropdown.Get();
    if (!list) return;
    // The list is set up anew at each opening; without this the listeners would pile up and one
    // choice would call SetQuality several times.
    list->RemoveAllValueChangedListeners();
    list->ClearOptions();
    list->AddOptions(QualityTextList);
    // Set silently and before the listener is attached, so filling the list does not apply a
    // quality.
    list->SetValueWithoutNotify(static_cast<int>(Screen().Quality()));
    list->AddValueChangedListener([this](int index) { SetQuality(index); });
}

void SettingsUIController::InitResolutionDropdown() {
    engine::Display& screen = Screen();
    ResolutionList = WithoutDuplicates(screen.Resolutions());
    OptionTextList.clear();
    // Stays 0, the first entry, when the current resolution is not in the list.
    _currentResolutionIndex = 0;
    const Resolution current = screen.CurrentResolution();
    for (size_t i = 0; i < ResolutionList.size(); ++i) {
        const Resolution& r = ResolutionList[i];
        // One text per entry, in the same order, so an index chosen in the dropdown is also an
        // index into ResolutionList. A size of 1280 by 720 reads "1280 x 720".
        OptionTextList.push_back(std::to_string(r.width) + " x " + std::to_string(r.height));
        if (r == current) _currentResolutionIndex = static_cast<int>(i);
    }
    engine::UiDropdown* list = resolutionDropdown.Get();
    if (!list) return;
    list->RemoveAllValueChangedListeners();
    list->ClearOptions();
    list->AddOptions(OptionTextList);
    list->SetValueWithoutNotify(_currentResolutionIndex);
    list->AddValueChangedListener([this](int index) { SetResolution(index); });
}

void SettingsUIController::SetFullscreen(bool on) {
    engine::Display& screen = Screen();
    screen.SetFullscreen(on);
    // The switch shows what the window did, also when it could not change.
    if (fullscreenToggle) fullscreenToggle->SetIsOnWithoutNotify(screen.IsFullscreen());
}

void SettingsUIController::SetResolution(int index) {
    // Also covers a call made before the first opening, when ResolutionList is still empty.
    if (index < 0 || index >= static_cast<int>(ResolutionList.size())) return;
    engine::Display& screen = Screen();
    // Changes the size but keeps the window mode, and the remembered index moves only if the
    // display accepted the change.
    if (screen.SetResolution(ResolutionList[index], screen.IsFullscreen())) _currentResolutionIndex = index;
}

void SettingsUIController::SetTextureQuality(int) {
    // The engine draws shapes and text: there is no texture detail to lower.
}

void SettingsUIController::SetAntiAliasing(int index) {
    // Index 0 turns smoothing off and any higher index turns it on; there are no levels in
    // between.
    Screen().SetSmoothEdges(index > 0);
}

void SettingsUIController::SetQuality(int index) {
    engine::Display& screen = Screen();
    screen.SetQuality(index);
    // Shows the quality the display ended up with, which need not be the index asked for; silent,
    // so that the correction does not call back into this method.
    if (auto* list = qualityDropdown.Get()) list->SetValueWithoutNotify(static_cast<int>(screen.Quality()));
}

}  // namespace KivCore
