#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Corvane_SDK {

// Lives for the whole process: relays pause and resume, and owns the ads
// facade's delayed reloads so that they outlive the boot scene.
class CorvaneAppManager : public engine::Component {
public:
    static inline engine::Ref<CorvaneAppManager> Instance;
    // true when the application pauses, false when it resumes. An extension point.
    std::function<void(bool)> OnApplicationPauseListener;

    void OnCreate() override;
    void OnPauseChanged(bool paused) override;
};

}  // namespace Corvane_SDK
