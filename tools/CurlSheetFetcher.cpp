/*
 * Downloads a page over https with libcurl and returns its text as UTF-8, or an error that names
 * the address. GetText prepares one curl handle, then starts a worker that locks it, runs the
 * transfer and passes the body to DecodeBody; the caller polls the returned request and takes the
 * result from its future. Requests from one fetcher share that handle, so their transfers run one
 * after another.
 */
#include "tools/CurlSheetFetcher.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <future>
#include <mutex>

namespace KivCore {

// Held by shared_ptr from the fetcher and from each running worker, so the curl handle is cleaned
// up only after the last of them lets go.
struct CurlSheetFetcher::Handle {
    CURL* easy = nullptr;
    std::mutex busy;  // one transfer at a time on the shared connection
    ~Handle() {
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Quotes go as well as spaces, because a header may write charset="utf-8".
std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (std::isspace(static_cast<unsigned char>(s[b])) || s[b] == '"')) ++b;
    while (e > b && (std::isspace(static_cast<unsigned char>(s[e - 1])) || s[e - 1] == '"')) --e;
    return std::string(s.substr(b, e - b));
}

// Lowercases first, so names compare without regard to case: "text/csv; charset=UTF-8; x=y" gives
// "utf-8". Empty when the header names no charset.
std::string CharsetOf(std::string_view contentType) {
    std::string lower = Lower(contentType);
    size_t at = lower.find("charset=");
    if (at == std::string::npos) return {};
    std::string_view rest = std::string_view(lower).substr(at + 8);
    return Trim(rest.substr(0, rest.find(';')));
}

// Each Latin-1 byte equals its code point, so those from 0x80 up need exactly two UTF-8 bytes:
// 0xE9 becomes 0xC3 0xA9.
std::string Latin1ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (unsigned char c : s) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

struct Sink {
    std::string body;
    bool tooLarge = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    size_t bytes = size * count;
    // Tested before appending, so the body never grows past the limit.
    if (sink->body.size() + bytes > CurlSheetFetcher::kMaxResponseBytes) {
        sink->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    sink->body.append(data, bytes);
    return bytes;
}

SheetFetchResult Transfer(CURL* easy, const std::string& url) {
    Sink sink;
    char errorText[CURL_ERROR_SIZE] = {};
    // Clears the options of the previous transfer, among them pointers to its local sink and error
    // buffer, while curl keeps its open connections for reuse.
    curl_easy_reset(easy);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, CurlSheetFetcher::kTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 15L);
    // Keeps curl from using signals for timeouts, which matters because this runs on a worker
    // thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "pegfall-import");

    CURLcode code = curl_easy_perform(easy);
    // Comes before the check of the curl code, since stopping in WriteBody also ends as a curl
    // error and would hide the real reason.
    if (sink.tooLarge)
        return {false,
                {},
                "Response from " + url + " is larger than " +
                    std::to_string(CurlSheetFetcher::kMaxResponseBytes >> 20) + " MiB"};
    if (code != CURLE_OK)
        return {false,
                {},
                "Download of " + url + " failed: " + (errorText[0] ? errorText : curl_easy_strerror(code))};
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // Curl reports success for an HTTP error page too, so the status is checked separately.
    if (status < 200 || status >= 300)
        return {false, {}, "HTTP status " + std::to_string(status) + " from " + url};
    char* contentType = nullptr;
    // Stays null when the response has no such header; DecodeBody then gets an empty type and
    // treats the body as UTF-8.
    curl_easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &contentType);
    SheetFetchResult result =
        CurlSheetFetcher::DecodeBody(std::move(sink.body), contentType ? contentType : "");
    if (!result.ok) result.error += " (from " + url + ")";
    return result;
}

class CurlRequest : public ISheetRequest {
public:
    explicit CurlRequest(std::future<SheetFetchResult> future) : future_(std::move(future)) {}
    bool IsDone() override { return future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    // Waits if the transfer is still running, and may be called only once, as get() empties the
    // future.
    SheetFetchResult TakeResult() override { return future_.get(); }

private:
    std::future<SheetFetchResult> future_;
};

// The static makes the initialization run once, even with several threads calling; a failed code
// is kept, so later calls throw as well.
void GlobalInitOnce() {
    static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (init != CURLE_OK) throw SheetFetchStartError(std::string("libcurl: ") + curl_easy_strerror(init));
}

}  // namespace

CurlSheetFetcher::CurlSheetFetcher() : handle_(std::make_shared<Handle>()) {}

CurlSheetFetcher::~CurlSheetFetcher() = default;

std::unique_ptr<ISheetRequest> CurlSheetFetcher::GetText(const std::string& url) {
    GlobalInitOnce();
    if (!handle_->easy) handle_->easy = curl_easy_init();
    if (!handle_->easy) throw SheetFetchStartError("libcurl could not make a transfer handle");
    std::shared_ptr<Handle> handle = handle_;
    // The lambda owns copies of the handle pointer and the address, so it needs nothing from the
    // fetcher. A future from std::async waits in its destructor, so dropping an unfinished request
    // blocks until its transfer ends.
    return std::make_unique<CurlRequest>(std::async(std::launch::async, [handle, url] {
        std::lock_guard lock(handle->busy);
        return Transfer(handle->easy, url);
    }));
}

SheetFetchResult CurlSheetFetcher::DecodeBody(std::string body, std::string_view contentType) {
    std::string charset = CharsetOf(contentType);
    if (charset.empty() || charset == "utf-8" || charset == "utf8" || charset == "us-ascii") {
        if (body.rfind("\xEF\xBB\xBF", 0) == 0) body.erase(0, 3);
        return {true, std::move(body), {}};
    }
    if (charset == "iso-8859-1" || charset == "latin1" || charset == "iso8859-1")
        return {true, Latin1ToUtf8(body), {}};
    return {false, {}, "Unsupported character set '" + charset + "'"};
}

}  // namespace KivCore
