#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/JsonRecord.h"

namespace outside {

// A log of records kept as one compact JSON object per line in a file of the
// data folder. The local service stand-ins write what the real services would
// have been sent here.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string fileName) : fileName_(std::move(fileName)) {}

    // A failed write is logged once per file; the game goes on.
    void Append(const engine::Json& record);
    // Every record in order; lines that do not parse are skipped.
    std::vector<engine::Json> ReadAll() const;
    const std::string& FileName() const { return fileName_; }

private:
    std::string fileName_;
    bool warned_ = false;
};

}  // namespace outside
