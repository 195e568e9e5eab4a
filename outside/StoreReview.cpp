/*
 * Plays the in-app review flow locally and logs its steps to a JSON lines file. Answers go through
 * ServiceResults::Post instead of being called directly from the request or launch. A launch with
 * a visible world adds a third record when the sheet closes, holding the stars given.
 */
#include "outside/StoreReview.h"

#include "engine/scene/World.h"
#include "outside/JsonLinesFile.h"
#include "outside/ServiceResults.h"
#include "outside/SimulatedReviewSheet.h"

namespace outside {

void LocalStoreReview::RequestReviewFlow(std::function<void(int errorCode, std::string reviewInfo)> done) {
    ++requests_;
    engine::Json record = engine::Json::object();
    record["kind"] = "request";
    record["errorCode"] = requestError_;
    JsonLinesFile(kFileName).Append(record);
    int error = requestError_;
    // The counter has already gone up, so the first request yields "local-review-1". Failed
    // requests use up a number too.
    std::string info = error == kNoError ? "local-review-" + std::to_string(requests_) : std::string();
    // The error and info are copied in, so the answer needs nothing from this object when it runs.
    ServiceResults::Post([done = std::move(done), error, info] {
        if (done) done(error, info);
    });
}

void LocalStoreReview::LaunchReviewFlow(const std::string& reviewInfo, std::function<void()> done) {
    ++launches_;
    engine::Json record = engine::Json::object();
    record["kind"] = "launch";
    record["reviewInfo"] = reviewInfo;
    JsonLinesFile(kFileName).Append(record);
    engine::World* world = engine::World::Current();
    // Without a world or a window nobody could tap the sheet, so the flow ends here and no
    // "dismissed" record is written.
    if (!world || world->Headless()) {
        ServiceResults::Post(std::move(done));
        return;
    }
    // In a window the player sees the sheet, as on a phone; the flow is over
    // when they close it, whatever they chose.
    SimulatedReviewSheet* sheet = SimulatedReviewSheet::Build(*world);
    // The lambda is mutable because it moves done out. That fits a single run, which the sheet's
    // dismissed flag ensures.
    sheet->onDone = [done = std::move(done)](int stars) mutable {
        engine::Json answer = engine::Json::object();
        answer["kind"] = "dismissed";
        answer["stars"] = stars;
        JsonLinesFile(kFileName).Append(answer);
        ServiceResults::Post(std::move(done));
    };
}

}  // namespace outside
