#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace KivCore {

struct SheetFetchResult {
    bool ok = false;
    std::string text;   // the page decoded to UTF-8, when ok
    std::string error;  // what went wrong, when !ok
};

// One download in flight. The importer looks at it between its waits and
// takes the result once.
class ISheetRequest {
public:
    virtual ~ISheetRequest() = default;
    virtual bool IsDone() = 0;
    // Only after IsDone().
    virtual SheetFetchResult TakeResult() = 0;
};

// A request that could not even be started.
class SheetFetchStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The web client of one import run: pages are fetched one after another,
// never two at once.
class ISheetFetcher {
public:
    virtual ~ISheetFetcher() = default;
    // Starts an HTTP GET of the page as text; throws SheetFetchStartError.
    virtual std::unique_ptr<ISheetRequest> GetText(const std::string& url) = 0;
};

}  // namespace KivCore
