/*
 * Fills the shared Instance before the base class's own wake-up runs.
 */
#include "core/scenes/KSceneManager.h"

namespace KivCore {

void KSceneManager::KAwake() {
    Instance = InitSingleton<KSceneManager>();
    KManagerBase::KAwake();
}

}  // namespace KivCore
