#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tools/SheetFetcher.h"

namespace KivCore {

// The real web client: libcurl, https only (redirects included), with the
// system's certificate checks. Each download runs on a worker thread; the
// importer polls it from its own.
class CurlSheetFetcher : public ISheetFetcher {
public:
    static constexpr size_t kMaxResponseBytes = 64u << 20;
    static constexpr long kTimeoutSeconds = 60;

    CurlSheetFetcher();
    ~CurlSheetFetcher() override;
    CurlSheetFetcher(const CurlSheetFetcher&) = delete;
    CurlSheetFetcher& operator=(const CurlSheetFetcher&) = delete;

    std::unique_ptr<ISheetRequest> GetText(const std::string& url) override;

    // The body as UTF-8 by the character set of the Content-Type header (UTF-8
    // when it names none; a UTF-8 byte-order mark is dropped). Fails for a
    // character set other than UTF-8, US-ASCII or ISO-8859-1.
    static SheetFetchResult DecodeBody(std::string body, std::string_view contentType);

private:
    struct Handle;
    std::shared_ptr<Handle> handle_;
};

}  // namespace KivCore
