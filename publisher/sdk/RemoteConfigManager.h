#pragma once

#include <functional>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Corvane_SDK {

// Notes, once per run, when the remote values are registered and active.
class RemoteConfigManager : public engine::Component {
public:
    static inline engine::Ref<RemoteConfigManager> Instance;
    // Editor-assignable; nothing raises it.
    std::function<void()> OnRemoteDataUpdated;

    bool IsReady() const { return _isReady; }

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    engine::Routine WatchRoutine();
    bool _isReady = false;
};

}  // namespace Corvane_SDK
