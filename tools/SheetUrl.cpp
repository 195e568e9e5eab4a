#include "tools/SheetUrl.h"

#include <cctype>
#include <stdexcept>

namespace KivCore {

namespace {

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool StartsWithHttps(std::string_view s) {
    constexpr std::string_view kScheme = "https://";
    if (s.size() < kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != kScheme[i]) return false;
    return true;
}

}  // namespace

std::string SheetUrl::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string SheetUrl::CheckServiceAddress(std::string_view serviceAddress) {
    std::string address(serviceAddress);
    if (address.size() > 8 && address.back() == '/') address.pop_back();
    auto bad = [&](const char* why) {
        return std::invalid_argument("Spreadsheet service address '" + std::string(serviceAddress) + "' " +
                                     why);
    };
    if (!StartsWithHttps(address)) throw bad("is not an https address");
    std::string_view host = std::string_view(address).substr(8);
    if (host.empty()) throw bad("names no host");
    for (unsigned char c : host)
        if (c == '/' || c == '?' || c == '#' || c == '@' || c == '\\' || std::isspace(c) || std::iscntrl(c))
            throw bad("must be a bare host, like https://example.com");
    return address;
}

std::string SheetUrl::Format(std::string_view serviceAddress, std::string_view documentID,
                             std::string_view pageName) {
    std::string url = CheckServiceAddress(serviceAddress);
    std::string_view format = kPathFormat;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format.substr(i, 3) == "{0}") {
            url += PercentEncode(documentID);
            i += 2;
        } else if (format.substr(i, 3) == "{1}") {
            url += PercentEncode(pageName);
            i += 2;
        } else {
            url += format[i];
        }
    }
    return url;
}

}  // namespace KivCore
