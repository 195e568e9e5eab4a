#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/settings/ReactiveFlag.h"
#include "core/settings/SettingsToggle.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiToggle.h"

namespace KivCore {

// The settings panel: the haptics, effects and music switches, the mixer
// volumes, the version text and the hidden double tap that opens the cheats.
// Opening the panel stops game time; closing saves the settings.
class SettingsUIController : public engine::Component {
public:
    struct Resolution {
        int width = 0;
        int height = 0;
    };

    engine::Ref<engine::UiButton> closeButton;
    engine::Ref<engine::UiButton> openButton;
    engine::Ref<engine::SceneObject> settingsPanelRoot;
    engine::Ref<engine::UiButton> cheatButton;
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
    engine::Ref<engine::UiToggle> fullscreenToggle;
    std::vector<Resolution> ResolutionList;
    std::vector<std::string> OptionTextList;
    std::vector<std::string> QualityTextList;
    int _currentResolutionIndex = 0;

    // The application's version string, shown in the version text.
    static inline std::string ApplicationVersion = "0.1.0";
    // Called on a fast double tap on the cheat button. The cheat panel lives
    // in a layer above; it sets this to send its enable message.
    static inline std::function<void()> CheatDoubleTapped;
    // Two taps at most this far apart (real time) count as a double tap.
    static constexpr double kCheatTapSeconds = 0.3;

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
    void InitVideoSettings() {}

private:
    engine::AudioSystem& Mixer();
    void SetMixerVolume(const char* name, float volume, float& remembered);
    void CheatTapped();

    bool listensToCheatTaps_ = true;
    bool hasCheatTap_ = false;
    double lastCheatTap_ = 0;
};

}  // namespace KivCore
