#pragma once

#include <string>
#include <string_view>

namespace KivCore {

// Addresses of the spreadsheet service's CSV page export.
class SheetUrl {
public:
    static constexpr std::string_view kDefaultServiceAddress = "https://docs.google.com";
    static constexpr std::string_view kPathFormat = "/spreadsheets/d/{0}/gviz/tq?tqx=out:csv&sheet={1}";

    // Every byte but the unreserved ones (letters, digits, - . _ ~) as %XX, so
    // an outside value can change neither the path nor the query.
    static std::string PercentEncode(std::string_view text);

    // Throws std::invalid_argument unless the address is an https address
    // without path, query or fragment; a trailing slash is dropped.
    static std::string CheckServiceAddress(std::string_view serviceAddress);

    // The service address followed by kPathFormat with the encoded document id
    // for {0} and the encoded page name for {1}.
    static std::string Format(std::string_view serviceAddress, std::string_view documentID,
                              std::string_view pageName);
};

}  // namespace KivCore
