#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/settings/ReactiveFlag.h"
#include "core/settings/SettingsToggle.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Display.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiToggle.h"

namespace KivCore {

// The settings panel: the haptics, effects and music switches, the mixer
// volumes, the version text and the hidden double tap that opens the cheats.
// Opening the panel stops game time; closing saves the settings.
class SettingsUIController : public engine::Component {
public:
    using Resolution = engine::ScreenResolution;

    engine::Ref<engine::UiButton> closeButton;
    engine::Ref<engine::UiButton> openButton;
    engine::Ref<engine::SceneObject> settingsPanelRoot;
#ifndef PEGFALL_NO_CHEATS
    engine::Ref<engine::UiButton> cheatButton;
#endif
    engine::Ref<engine::UiLabel> noticeVersionText;
    bool _isSettingsPanelOpened = false;

    // Process-wide; the audio and haptic managers follow them.
    static inline ReactiveFlag IsHapticActive{true};
    static inline ReactiveFlag IsMusicActive{true};
    static inline ReactiveFlag IsSfxActive{true};

    // The world's AudioSystem when left null.
    engine::AudioSystem* audioMixer = nullptr;
    engine::Ref<SettingsToggle> musicToggle;
    engine::Ref<SettingsToggle> sfxToggle;
    engine::Ref<SettingsToggle> hapticToggle;
    float _currentMasterVolume = 100;
    float _currentMusicVolume = 100;
    float _currentSfxVolume = 100;
    engine::Ref<engine::UiDropdown> resolutionDropdown;
    engine::Ref<engine::UiDropdown> qualityDropdown;
    engine::Ref<engine::UiToggle> fullscreenToggle;
    std::vector<Resolution> ResolutionList;
    std::vector<std::string> OptionTextList;
    std::vector<std::string> QualityTextList;
    int _currentResolutionIndex = 0;

    // The application's version string, shown in the version text; the
    // project's version unless a test sets another.
    static std::string ApplicationVersion;
#ifndef PEGFALL_NO_CHEATS
    // Called on a fast double tap on the cheat button. The cheat panel lives
    // in a layer above; it sets this to send its enable message. A player's
    // build has neither the button nor the hook.
    static inline std::function<void()> CheatDoubleTapped;
    // Two taps at most this far apart (real time) count as a double tap.
    static constexpr double kCheatTapSeconds = 0.3;
#endif

    // The mixer volume names the settings address: "MasterVolume",
    // "MusicVolume", "SfxVolume". Binds any the mixer does not know yet.
    static void BindMixerVolumes(engine::AudioSystem& mixer);

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    void SetVersion();
    void LoadSettings();
    void StartSettings();
    void SetMasterVolume(float volume);
    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    void OpenSettings();
    void CloseSettings();
    void SaveSettings();
    // Fills the video controls from the display as it is now; the panel
    // does it each time it opens. Without a window they change nothing.
    void InitVideoSettings();
    void InitQualityDropdown();
    void InitResolutionDropdown();
    void SetFullscreen(bool on);
    // Keeps the full-screen state.
    void SetResolution(int index);
    void SetTextureQuality(int index);
    void SetAntiAliasing(int index);
    void SetQuality(int index);
    // Each width and height once, in the order first met.
    static std::vector<Resolution> WithoutDuplicates(const std::vector<Resolution>& resolutions);

private:
    engine::AudioSystem& Mixer();
    engine::Display& Screen();
    void SetMixerVolume(const char* name, float volume, float& remembered);
    // The back key stands for a tap on the gear or the close button, so it
    // acts only when that button shows and nothing (a popup, an ad) covers it.
    bool BackKeyReaches(engine::UiButton* button);
#ifndef PEGFALL_NO_CHEATS
    void CheatTapped();

    bool listensToCheatTaps_ = true;
    bool hasCheatTap_ = false;
    double lastCheatTap_ = 0;
#endif
    // Another screen may have frozen the game before the panel opened.
    float timeScaleBeforeOpening_ = 1;
};

}  // namespace KivCore
