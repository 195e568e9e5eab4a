#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace KivCore {

using CsvRecord = std::vector<std::string>;

struct CsvParseResult {
    bool ok = true;
    std::vector<CsvRecord> records;
    std::string error;  // set when !ok
};

// CSV as the spreadsheet service exports it (RFC 4180): cells separated by
// commas, records by CR LF, a lone CR or a lone LF. A quoted cell may hold
// commas and line breaks, and "" stands for one quote. An empty line is a
// record without cells; a line break at the very end of the text ends the last
// record rather than starting an empty one.
class SheetCsv {
public:
    // Never throws: malformed text comes back with a message naming the line
    // and column.
    static CsvParseResult Parse(std::string_view text);
};

}  // namespace KivCore
