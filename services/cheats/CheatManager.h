#pragma once

#include <functional>
#include <string>

#include "core/managers/KManagerBase.h"
#include "engine/input/Key.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"

namespace KivExtras {

// The testers' panel: add or remove currency in powers of ten, jump to the
// next stage, wipe the save, change the game speed. The Q key switches it on
// and off; the settings panel's hidden double tap switches it on.
class CheatManager : public KivCore::KManagerBase {
public:
    static constexpr engine::Key kToggleKey = engine::Key::Q;
    static constexpr float kMultiplierLimit = 100000;

    engine::Ref<engine::UiButton> earnDiamondButton;
    engine::Ref<engine::UiButton> earnCoinButton;
    engine::Ref<engine::UiButton> earnEmeraldButton;
    engine::Ref<engine::UiButton> timescaleDefaultButton;
    engine::Ref<engine::UiButton> timescaleFastButton;
    engine::Ref<engine::UiButton> timescaleVeryFastButton;
    engine::Ref<engine::UiButton> disableCheatButton;
    engine::Ref<engine::UiButton> levelButton;
    engine::Ref<engine::UiButton> ageButton;
    engine::Ref<engine::UiButton> resetSaveButton;
    engine::Ref<engine::UiButton> multiplierButton;
    engine::Ref<engine::UiLabel> multiplierText;
    engine::Ref<engine::UiButton> increaseButton;
    engine::Ref<engine::UiLabel> increaseText;
    // Must not be the manager's own object: the manager keeps listening for
    // the key while the panel is hidden.
    engine::Ref<engine::SceneObject> cheatRoot;
    float _multiplier = 10;
    bool isIncrease = true;

    // The stage facade sits above this layer; the game installs the call at
    // start-up. It answers whether a new stage was started.
    static inline std::function<bool()> SpawnNextStage;
    // Clears what the game above keeps in memory beside the records, so a
    // save wipe leaves nothing of the old game; installed by the game.
    static inline std::function<void()> ResetGameState;

    bool IsEnabled() const { return _isEnabled; }

    void KAwake() override;
    void OnFrame() override;
    void OnDestroyed() override;

    static std::string MultiplierLabel(float multiplier);

private:
    void Wire(const engine::Ref<engine::UiButton>& button, std::function<void()> onClick);
    void SetShown(bool shown);
    void Earn(int stock);
    void NextMultiplier();
    void FlipIncrease();
    void NextStage();
    void ResetSave();
    void SetTimeScale(float scale);

    bool _isEnabled = false;
};

}  // namespace KivExtras
