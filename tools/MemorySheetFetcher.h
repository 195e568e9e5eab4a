#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/SheetFetcher.h"

namespace KivCore {

// Serves pages from memory by address: the importer's stand-in for the
// spreadsheet service in tests and offline runs. An address it does not know
// fails like a missing page would.
class MemorySheetFetcher : public ISheetFetcher {
public:
    struct Shared {
        std::map<std::string, SheetFetchResult> pages;
        std::vector<std::string> requested;  // addresses, in request order
        int pollsBeforeDone = 0;             // IsDone answers false this often first
        bool failToStart = false;
    };

    explicit MemorySheetFetcher(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

    static SheetFetchResult Page(std::string text) { return {true, std::move(text), {}}; }
    static SheetFetchResult Failure(std::string error) { return {false, {}, std::move(error)}; }

    std::unique_ptr<ISheetRequest> GetText(const std::string& url) override;

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace KivCore
