/*
 * Runs one import from the command line: parse the options, choose where pages come from, let the
 * importer fill the asset, then write it in the chosen format. Local CSV files are loaded into a
 * memory fetcher under the addresses the service would have, so the importer runs the same way for
 * both sources. Problems end the run early with a message and a nonzero status, and the output
 * file is written only after the import has completed.
 */
#include "tools/ImportCommand.h"

#include <map>

#include "engine/io/Files.h"
#include "tools/MemorySheetFetcher.h"
#include "tools/SheetDataExample.h"
#include "tools/SheetImporter.h"
#include "tools/SheetSerializer.h"
#include "tools/SheetUrl.h"

namespace KivCore {

namespace {

// The defaults here stand for options that may be left out; documentID and outputPath start empty,
// which is how ParseOptions notices they were not given.
struct Options {
    std::string documentID;
    std::string outputPath;
    std::string asset = "SheetDataExample";
    std::string service = std::string(SheetUrl::kDefaultServiceAddress);
    std::map<std::string, std::string> pageFiles;
    SheetSerializationTypes format = SheetSerializationTypes::JSON;
};

// Parses the arguments; an empty result means they were fine.
std::string ParseOptions(const std::vector<std::string>& args, Options& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Flags are checked before their value is looked for, so an unknown last argument is
        // reported as unknown and not as lacking a value.
        if (flag != "--doc" && flag != "--out" && flag != "--asset" && flag != "--service" &&
            flag != "--page" && flag != "--format")
            return "unknown option '" + flag + "'";
        if (i + 1 >= args.size()) return "option " + flag + " needs a value";
        const std::string& value = args[++i];
        if (flag == "--doc") {
            options.documentID = value;
        } else if (flag == "--out") {
            options.outputPath = value;
        } else if (flag == "--asset") {
            options.asset = value;
        } else if (flag == "--service") {
            options.service = value;
        } else if (flag == "--format") {
            if (value != "json" && value != "binary")
                return "--format wants json or binary, got '" + value + "'";
            options.format =
                value == "json" ? SheetSerializationTypes::JSON : SheetSerializationTypes::Binary;
        } else {
            size_t eq = value.find('=');
            // Splits at the first "=", so "Page=a=b.csv" means page "Page" and file "a=b.csv";
            // neither side may be empty. When a page is given twice, the later file replaces the
            // earlier one.
            if (eq == std::string::npos || eq == 0 || eq + 1 == value.size())
                return "--page wants PAGE=FILE, got '" + value + "'";
            options.pageFiles[value.substr(0, eq)] = value.substr(eq + 1);
        }
    }
    if (options.documentID.empty()) return "--doc is required";
    if (options.outputPath.empty()) return "--out is required";
    if (options.asset != "SheetDataExample") return "unknown asset type '" + options.asset + "'";
    return {};
}

}  // namespace

const char* ImportCommand::Usage() {
    return "usage: pegfall-import --doc ID --out FILE [--asset SheetDataExample] [--service https://HOST] "
           "[--format json|binary] [--page PAGE=FILE.csv ...]";
}

int ImportCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                       ClientFactory onlineClient) {
    Options options;
    if (std::string problem = ParseOptions(args, options); !problem.empty()) {
        err << "pegfall-import: " << problem << "\n" << Usage() << "\n";
        return 2;
    }

    SheetDataExample asset;
    SheetImporter::ClientFactory makeClient = onlineClient;
    if (!options.pageFiles.empty()) {
        // A local run reads every page from a file: name the one left out
        // before anything is read, rather than fail on it half-way.
        std::vector<SheetListField> pages = asset.Content().SheetPages();
        // A page the asset does not have counts as bad usage, status 2, whereas a page left
        // without a file is a failed run, status 1.
        for (const auto& [page, file] : options.pageFiles) {
            bool known = false;
            for (const SheetListField& field : pages) known = known || field.pageName == page;
            if (!known) {
                err << "pegfall-import: the asset has no page '" << page << "'\n";
                return 2;
            }
        }
        for (const SheetListField& field : pages) {
            if (!options.pageFiles.count(field.pageName)) {
                err << "pegfall-import: no --page file for page '" << field.pageName << "'\n";
                return 1;
            }
        }
        auto shared = std::make_shared<MemorySheetFetcher::Shared>();
        for (const auto& [page, file] : options.pageFiles) {
            engine::ReadResult read = engine::Files::Read(file);
            if (!read.Ok()) {
                err << "pegfall-import: " << (read.Missing() ? "no such file: " + file : read.error) << "\n";
                return 1;
            }
            // The memory fetcher looks pages up by their full address, so the key must be built
            // from the same service, document ID and page name that the importer works with.
            std::string url = SheetUrl::Format(options.service, options.documentID, page);
            shared->pages[url] = MemorySheetFetcher::Page(std::move(read.contents));
        }
        // Takes the place of the online client. The lambda shares ownership of the loaded pages,
        // so every fetcher it makes serves the same set.
        makeClient = [shared] { return std::make_unique<MemorySheetFetcher>(shared); };
    }

    try {
        // The importer gets the list fields of this asset's content, and the same asset is handed
        // to the serializer below.
        SheetImporter importer(asset.Content().SheetPages(), options.documentID, makeClient, options.service);
        // Subscribed before RunToEnd so that progress is printed while the import runs.
        importer.OnOutputChanged.Subscribe([&] { out << importer.Output() << "\n"; });
        importer.RunToEnd();
        // A failed import is reported through the state and not only by exceptions; returning here
        // leaves the output file unwritten.
        if (importer.GetState() != SheetImporter::State::Completed) {
            err << "pegfall-import: " << importer.Error() << "\n";
            return 1;
        }
        // Calling get() before the closing message means a failure it throws reaches the catch
        // below, and "Wrote" is not printed.
        if (options.format == SheetSerializationTypes::Binary)
            SheetSerializerBinary(asset.Content(), options.outputPath).Run().get();
        else
            SheetSerializerJson(asset.Content(), options.outputPath).Run().get();
    } catch (const std::exception& e) {
        err << "pegfall-import: " << e.what() << "\n";
        return 1;
    }
    out << "Wrote " << options.outputPath << "\n";
    return 0;
}

}  // namespace KivCore
