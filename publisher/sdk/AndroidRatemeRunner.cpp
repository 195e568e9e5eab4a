/*
 * Runs the store review as one routine in two steps, request and launch. The service answers
 * through callbacks that write into a shared ReviewState, and the routine waits on its flags. Both
 * waits also end when the runner is gone, and the routine then stops without touching it.
 */
#include "publisher/sdk/AndroidRatemeRunner.h"

#include <memory>
#include <string>

#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "outside/OutsideServices.h"

namespace Corvane_SDK {
namespace {

// Shared with the service's callbacks, which may outlive the routine.
struct ReviewState {
    // Tells an answer from none: errorCode starts as kNoError, so it means nothing until this is
    // true.
    bool requested = false;
    int errorCode = outside::StoreReview::kNoError;
    std::string reviewInfo;
    bool launched = false;
};

}  // namespace

void AndroidRatemeRunner::OnFirstFrame() {
    GetWorld().Get<engine::RoutineSystem>().Start(ReviewRoutine(this));
}

engine::Routine AndroidRatemeRunner::ReviewRoutine(engine::Ref<AndroidRatemeRunner> runner) {
    auto state = std::make_shared<ReviewState>();
    outside::OutsideServices::Review().RequestReviewFlow([state](int errorCode, std::string reviewInfo) {
        state->errorCode = errorCode;
        state->reviewInfo = std::move(reviewInfo);
        // Set last, so the code and the info are complete once the wait sees the flag.
        state->requested = true;
    });
    // Named before the await: a lambda temporary inside a co_await expression
    // is destroyed twice by this compiler.
    engine::WaitRequest requested =
        engine::Wait::Until([state, runner] { return state->requested || !runner; });
    co_await requested;
    if (!runner) co_return;
    // On an error the launch is skipped and the routine goes straight to destroying the object.
    if (state->errorCode == outside::StoreReview::kNoError) {
        outside::OutsideServices::Review().LaunchReviewFlow(state->reviewInfo,
                                                            [state] { state->launched = true; });
        engine::WaitRequest launched =
            engine::Wait::Until([state, runner] { return state->launched || !runner; });
        co_await launched;
        if (!runner) co_return;
    }
    runner->GetWorld().Destroy(&runner->Owner());
}

}  // namespace Corvane_SDK
