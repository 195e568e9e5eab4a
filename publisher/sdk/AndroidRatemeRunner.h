#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace Corvane_SDK {

// One-shot: asks the store for its in-app review dialog, then destroys its
// own object. A failed request is silent.
class AndroidRatemeRunner : public engine::Component {
public:
    void OnFirstFrame() override;

private:
    engine::Routine ReviewRoutine();
};

}  // namespace Corvane_SDK
