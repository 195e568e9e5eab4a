#include "core/managers/SingletonExtension.h"
#include "engine/app/ProcessState.h"

namespace KivCore {

void SingletonExtension::RemoveAll() {
    // One table at a time: no operation holds two locks.
    {
        std::lock_guard<std::mutex> guard(SyncLockObjects);
        ObjectInstances.clear();
    }
    {
        std::lock_guard<std::mutex> guard(SyncLockMono);
        MonoInstances.clear();
    }
    {
        std::lock_guard<std::mutex> guard(SyncLockInterfaces);
        InterfaceInstances.clear();
    }
}

}  // namespace KivCore

ENGINE_PROCESS_STATE(1, "SingletonExtension", [] { KivCore::SingletonExtension::RemoveAll(); })
