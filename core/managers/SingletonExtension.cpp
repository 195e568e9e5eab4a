#include "core/managers/SingletonExtension.h"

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
