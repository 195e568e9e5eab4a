/*
 * Sets the shared Instance before the base class's awake step runs.
 */
#include "services/pools/PoolManager.h"

namespace KivExtras {

void PoolManager::KAwake() {
    Instance = InitSingleton<PoolManager>();
    KManagerBase::KAwake();
}

}  // namespace KivExtras
