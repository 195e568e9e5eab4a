#include "publisher/sdk/AndroidRatemeRunner.h"

#include <memory>
#include <string>

#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "engine/services/OutsideServices.h"

namespace Corvane_SDK {
namespace {

// Shared with the service's callbacks, which may outlive the routine.
struct ReviewState {
    bool requested = false;
    int errorCode = engine::StoreReview::kNoError;
    std::string reviewInfo;
    bool launched = false;
};

}  // namespace

void AndroidRatemeRunner::OnFirstFrame() {
    GetWorld().Get<engine::RoutineSystem>().Start(this, ReviewRoutine());
}

engine::Routine AndroidRatemeRunner::ReviewRoutine() {
    auto state = std::make_shared<ReviewState>();
    engine::OutsideServices::Review().RequestReviewFlow([state](int errorCode, std::string reviewInfo) {
        state->errorCode = errorCode;
        state->reviewInfo = std::move(reviewInfo);
        state->requested = true;
    });
    co_await engine::Wait::Until([state] { return state->requested; });
    if (state->errorCode == engine::StoreReview::kNoError) {
        engine::OutsideServices::Review().LaunchReviewFlow(state->reviewInfo,
                                                           [state] { state->launched = true; });
        co_await engine::Wait::Until([state] { return state->launched; });
    }
    GetWorld().Destroy(&Owner());
}

}  // namespace Corvane_SDK
