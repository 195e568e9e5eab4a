/*
 * Turns preset requests into clips played on a backend. A request must pass the settings switch
 * and then a rate gate, which a delayed call reopens. The switch is read from the save in KStart
 * and afterwards follows the settings signal subscribed in KAwake.
 */
#include "services/haptics/HapticManager.h"

#include "core/audio/AudioStatic.h"
#include "core/save/KSaver.h"
#include "core/settings/SettingsSave.h"
#include "core/settings/SettingsUIController.h"
#include "engine/routines/RoutineSystem.h"
#include "services/haptics/RecordingHapticBackend.h"

namespace KivExtras {

using KivCore::HapticTypes;

IHapticBackend& HapticManager::Backend() {
    // Made on first use and looked up again for each request, so a backend assigned later takes
    // over from the next vibration.
    if (!backend) backend = std::make_shared<RecordingHapticBackend>();
    return *backend;
}

void HapticManager::KAwake() {
    Instance = InitSingleton<HapticManager>();
    KManagerBase::KAwake();
    KivCore::SettingsUIController::IsHapticActive.Subscribe([this](bool on) { isDisable_ = !on; })
        .AddTo(*this);
    KivCore::AudioStatic::SetHapticReceiver(this, this);
}

void HapticManager::KStart() {
    KManagerBase::KStart();
    // The save stores "active" while the field means "disabled", hence the negation here and in
    // the subscription.
    isDisable_ = !KivCore::KSaver::GetSaveData<KivCore::SettingsSave>().isHapticActive;
}

void HapticManager::OnDestroyed() {
    KManagerBase::OnDestroyed();
    KivCore::AudioStatic::ClearHapticReceiver(this);
}

bool HapticManager::SetEnableHaptic() {
    // A refused call leaves the running timer alone, so refusals don't lengthen the wait: of
    // requests at 0, 0.3 and 0.6 seconds, the first and third pass.
    if (!_canGive) return false;
    _canGive = false;
    // Game time: the gate stays shut while the game is paused.
    GetWorld().Get<engine::RoutineSystem>().CallAfter(this, kMinimumInterval, [this] { SetCanGiveTrue(); });
    return true;
}

void HapticManager::GiveHaptic(HapticTypes hapticType) {
    // In this order, so a refused preset or switch never shuts the gate.
    if (hapticType == HapticTypes::None || isDisable_ || !SetEnableHaptic()) return;
    IHapticBackend& device = Backend();
    // Must come before PlayClip, because the recording backend stores the current fallback with
    // each clip. The gate is already shut here, so a request that finds no clip still uses up the
    // interval.
    device.SetFallbackPreset(hapticType);
    HapticClip clip;
    // Neither the preset nor the fallback has a clip: nothing to play, and a
    // sound's haptic must never break the sound.
    if (!hapticClipDict.TryGetValue(hapticType, clip) &&
        !hapticClipDict.TryGetValue(HapticTypes::SoftImpact, clip))
        return;
    device.PlayClip(clip);
}

void HapticManager::UseDefaultClips() {
    // None has no entry: GiveHaptic turns it away before any lookup.
    const std::pair<HapticTypes, HapticClip> clips[] = {
        {HapticTypes::Selection, {"Selection", 0.02f, 0.3f}},
        {HapticTypes::Success, {"Success", 0.12f, 0.6f}},
        {HapticTypes::Warning, {"Warning", 0.15f, 0.7f}},
        {HapticTypes::Failure, {"Failure", 0.25f, 0.9f}},
        {HapticTypes::LightImpact, {"LightImpact", 0.03f, 0.35f}},
        {HapticTypes::MediumImpact, {"MediumImpact", 0.05f, 0.6f}},
        {HapticTypes::HeavyImpact, {"HeavyImpact", 0.08f, 0.9f}},
        {HapticTypes::RigidImpact, {"RigidImpact", 0.03f, 1.0f}},
        {HapticTypes::SoftImpact, {"SoftImpact", 0.06f, 0.4f}},
    };
    for (const auto& [kind, clip] : clips) hapticClipDict.Set(kind, clip);
}

}  // namespace KivExtras
