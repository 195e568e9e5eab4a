/*
 * Answers page requests from a shared map, with settings for a refused start and for a delayed
 * finish.
 */
#include "tools/MemorySheetFetcher.h"

namespace KivCore {

namespace {

class MemoryRequest : public ISheetRequest {
public:
    MemoryRequest(SheetFetchResult result, int polls) : result_(std::move(result)), polls_(polls) {}
    // Counts down on each call: with polls_ at 2 it answers false, false, then true.
    bool IsDone() override { return polls_-- <= 0; }
    SheetFetchResult TakeResult() override { return std::move(result_); }

private:
    SheetFetchResult result_;
    int polls_;
};

}  // namespace

std::unique_ptr<ISheetRequest> MemorySheetFetcher::GetText(const std::string& url) {
    // Thrown before the address is recorded, so refused requests do not appear in requested.
    if (shared_->failToStart) throw SheetFetchStartError("refused to start " + url);
    shared_->requested.push_back(url);
    auto it = shared_->pages.find(url);
    SheetFetchResult result =
        it != shared_->pages.end() ? it->second : Failure("HTTP status 404 from " + url);
    return std::make_unique<MemoryRequest>(std::move(result), shared_->pollsBeforeDone);
}

}  // namespace KivCore
