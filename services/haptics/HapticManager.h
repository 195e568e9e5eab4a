#pragma once

#include <memory>

#include "core/audio/HapticTypes.h"
#include "core/audio/IHapticReceiver.h"
#include "core/managers/KManagerBase.h"
#include "core/util/KeyValueDict.h"
#include "engine/scene/Ref.h"
#include "services/haptics/HapticClip.h"
#include "services/haptics/IHapticBackend.h"

namespace KivExtras {

// Plays short vibration presets, paired with the sounds that carry them.
// Follows the settings' haptics switch and lets at most one vibration start
// per half second of game time; a request inside that time is dropped.
class HapticManager : public KivCore::KManagerBase, public KivCore::IHapticReceiver {
public:
    static constexpr double kMinimumInterval = 0.5;

    // The clip for each preset; SoftImpact's serves presets without their own.
    KivCore::KeyValueDict<KivCore::HapticTypes, HapticClip> hapticClipDict;
    // The device's vibration service; a recording stand-in when none is set.
    std::shared_ptr<IHapticBackend> backend;

    static inline engine::Ref<HapticManager> Instance;

    bool IsDisable() const { return isDisable_; }
    void SetIsDisable(bool disable) { isDisable_ = disable; }

    void GiveHaptic(KivCore::HapticTypes hapticType) override;
    // Passes the rate gate: true, and the gate shuts for the interval, when it
    // was open; false otherwise.
    bool SetEnableHaptic();
    void SetCanGiveTrue() { _canGive = true; }
    bool CanGive() const { return _canGive; }

    void KAwake() override;
    void KStart() override;
    void OnDestroyed() override;

    // A clip for every preset, from a tick for Selection to a long buzz for Failure.
    void UseDefaultClips();
    IHapticBackend& Backend();

private:
    bool isDisable_ = false;
    bool _canGive = true;
};

}  // namespace KivExtras
