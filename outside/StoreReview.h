#pragma once

#include <functional>
#include <string>

namespace outside {

// The platform's in-app store review. Answers run on the main thread.
class StoreReview {
public:
    static constexpr int kNoError = 0;

    virtual ~StoreReview() = default;
    // done(errorCode, reviewInfo): reviewInfo is set when errorCode is kNoError.
    virtual void RequestReviewFlow(std::function<void(int errorCode, std::string reviewInfo)> done) = 0;
    // done runs once the dialog is over, whatever the player did in it.
    virtual void LaunchReviewFlow(const std::string& reviewInfo, std::function<void()> done) = 0;
};

// The local stand-in: it records every request and launch (also as JSON
// lines in "store_review.jsonl") and answers with the error code it was given.
// In a window a launch shows a SimulatedReviewSheet and ends when the player
// closes it; headless it ends at once.
class LocalStoreReview : public StoreReview {
public:
    static constexpr const char* kFileName = "store_review.jsonl";
    explicit LocalStoreReview(int requestError = kNoError) : requestError_(requestError) {}

    void RequestReviewFlow(std::function<void(int errorCode, std::string reviewInfo)> done) override;
    void LaunchReviewFlow(const std::string& reviewInfo, std::function<void()> done) override;

    int Requests() const { return requests_; }
    int Launches() const { return launches_; }

private:
    int requestError_;
    int requests_ = 0;
    int launches_ = 0;
};

}  // namespace outside
