#include "core/managers/ExampleManager.h"

namespace KivCore {

void ExampleManager::KAwake() {
    Instance = InitSingleton<ExampleManager>();
    KManagerBase::KAwake();
}

}  // namespace KivCore
