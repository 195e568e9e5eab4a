#pragma once

#include "core/managers/KManagerBase.h"
#include "engine/scene/Ref.h"

namespace KivCore {

// The pattern every new manager starts from.
class ExampleManager : public KManagerBase {
public:
    static inline engine::Ref<ExampleManager> Instance;

    void KAwake() override;
};

}  // namespace KivCore
