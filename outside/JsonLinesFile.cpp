/*
 * Appends JSON records to a text file, one per line, and reads them back by splitting at the line
 * breaks.
 */
#include "outside/JsonLinesFile.h"

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace outside {

void JsonLinesFile::Append(const engine::Json& record) {
    engine::IoResult result =
        engine::Files::Append(engine::DataFolder::File(fileName_), engine::DumpJson(record) + "\n");
    // The flag is never cleared, so later failures stay silent even if a write succeeds in
    // between.
    if (!result && !warned_) {
        warned_ = true;
        engine::Log::Warning("could not record to " + fileName_ + ": " + result.error);
    }
}

std::vector<engine::Json> JsonLinesFile::ReadAll() const {
    std::vector<engine::Json> out;
    engine::ReadResult read = engine::Files::Read(engine::DataFolder::File(fileName_));
    // A file that cannot be read, such as one not yet written, gives an empty list.
    if (!read.Ok()) return out;
    size_t start = 0;
    while (start < read.contents.size()) {
        size_t end = read.contents.find('\n', start);
        // A last line without a line break still counts: in a 6 character text whose only break is
        // at 2, the second record runs from 3 to 6, and start becomes 7 and ends the loop.
        if (end == std::string::npos) end = read.contents.size();
        engine::JsonParseResult line =
            engine::ParseJson(std::string_view(read.contents).substr(start, end - start));
        if (line.ok) out.push_back(std::move(line.value));
        start = end + 1;
    }
    return out;
}

}  // namespace outside
