/*
 * Builds and wires a pool, then publishes it in the static Pool, replacing any earlier one.
 */
#include "services/pools/PoolExample.h"

#include "services/pools/PoolManager.h"

namespace KivExtras {

void PoolExample::OnCreate() {
    auto pool = std::make_shared<GenericPool<PoolObjectExample>>(objectTemplate, kInitialCount, &GetWorld());
    pool->CanDead = true;
    // The pool is static and may outlive this component.
    engine::Ref<PoolExample> self = this;
    pool->PullAction = [self](PoolObjectExample* o) {
        if (self) self->CallOnPull(o);
    };
    pool->PushAction = [self](PoolObjectExample* o) {
        if (self) self->CallOnPush(o);
    };
    // The initial objects already exist by now, so only those created later are placed under the
    // root.
    if (PoolManager* manager = PoolManager::Instance.Get()) pool->SpawnParent = manager->PoolRoot();
    Pool = std::move(pool);
}

}  // namespace KivExtras
