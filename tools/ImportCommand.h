#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tools/SheetFetcher.h"

namespace KivCore {

// pegfall-import: fills a data asset from a spreadsheet and writes it as JSON
// or as a binary object graph.
//   pegfall-import --doc ID --out FILE [--asset NAME] [--service https://HOST]
//                  [--format json|binary] [--page PAGE=FILE.csv ...]
// With --page options every page is read from local CSV files instead of the
// spreadsheet service, and each page of the asset needs one. Every failure is
// printed once, to `err`. Returns the exit status: 0 done, 1 failed, 2 bad usage.
class ImportCommand {
public:
    using ClientFactory = std::function<std::unique_ptr<ISheetFetcher>()>;

    // `onlineClient` makes the web client when no --page is given; the
    // program passes the libcurl one.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   ClientFactory onlineClient);

    static const char* Usage();
};

}  // namespace KivCore
