#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Corvane_SDK {

// One-shot: asks the store for its in-app review dialog, then destroys its
// own object. A failed request is silent.
class AndroidRatemeRunner : public engine::Component {
public:
    void OnFirstFrame() override;

private:
    // Not owned by the runner: it ends by destroying the runner's object.
    static engine::Routine ReviewRoutine(engine::Ref<AndroidRatemeRunner> runner);
};

}  // namespace Corvane_SDK
