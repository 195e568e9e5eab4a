/*
 * Publishes the cover's manager as Instance, through which KFader reaches the animator and root,
 * so KAwake has to run before a fade can show anything.
 */
#include "core/scenes/FaderManager.h"

#include "core/scenes/KFader.h"

namespace KivCore {

void FaderManager::KAwake() {
    Instance = InitSingleton<KivCore::FaderManager>();
    KManagerBase::KAwake();
}

void FaderManager::KStart() {
    KManagerBase::KStart();
    // Covered at once, held for 0.25 s and revealed over 0.25 s, half a second in all.
    KFader::FaderParams reveal(0, 0.25f);
    reveal.waitDuration = 0.25f;
    KFader::Fade(FaderTypes::Default, reveal);
}

void FaderManager::SetFaderLayer(FaderTypes faderType) {
    CoverAnimator* animator = faderAnimator.Get();
    if (!animator) return;
    // Clearing all weights first leaves one layer visible, or none if the type has no layer.
    for (int i = 0; i < animator->LayerCount(); ++i) animator->SetLayerWeight(i, 0);
    animator->SetLayerWeight(static_cast<int>(faderType), 1);
}

}  // namespace KivCore
