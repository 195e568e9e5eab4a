#pragma once

#include <memory>

#include "core/audio/AudioData.h"
#include "engine/scene/Component.h"

namespace Project {

// Plays a sound for merges, drags, drops and upgrade purchases.
class SfxListener : public engine::Component {
public:
    // Each optional.
    std::shared_ptr<KivCore::AudioData> dragSfx;
    std::shared_ptr<KivCore::AudioData> dropSfx;
    std::shared_ptr<KivCore::AudioData> mergeSfx;
    std::shared_ptr<KivCore::AudioData> purchaseSfx;

    void OnCreate() override;
};

}  // namespace Project
