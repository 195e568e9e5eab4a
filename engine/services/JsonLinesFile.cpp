/*
 * Keeps JSON records in a data-folder file, one per line: writes append a line, and reads split
 * the file again and parse each piece.
 */
#include "engine/services/JsonLinesFile.h"

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace engine {

void JsonLinesFile::Append(const Json& record) {
    // ReadAll splits at every newline, so the dumped text must hold none itself.
    IoResult result = Files::Append(DataFolder::File(fileName_), DumpJson(record) + "\n");
    if (!result && !warned_) {
        warned_ = true;
        Log::Warning("could not record to " + fileName_ + ": " + result.error);
    }
}

std::vector<Json> JsonLinesFile::ReadAll() const {
    std::vector<Json> out;
    ReadResult read = Files::Read(DataFolder::File(fileName_));
    if (!read.Ok()) return out;
    size_t start = 0;
    while (start < read.contents.size()) {
        size_t end = read.contents.find('\n', start);
        if (end == std::string::npos) end = read.contents.size();
        JsonParseResult line = ParseJson(std::string_view(read.contents).substr(start, end - start));
        // A line that fails to parse is skipped, so one damaged record does not cost the others.
        if (line.ok) out.push_back(std::move(line.value));
        start = end + 1;
    }
    return out;
}

}  // namespace engine
