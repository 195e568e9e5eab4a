#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace play {

// What a look over a data folder found: the save files ("*.kiv" and the
// preferences) that parse, and one line for each problem.
struct SaveCheck {
    std::vector<std::string> files;     // names of the files that parse, sorted
    std::vector<std::string> problems;  // "<name>: <reason>"

    bool Ok() const { return problems.empty(); }
};

// A save file is sound when it is the byte-order mark and one JSON object (the
// preferences: a JSON object without the mark). A file kept aside as ".bad"
// counts as a problem: the game found a save it could not read.
SaveCheck CheckSaveFolder(const std::filesystem::path& folder);

}  // namespace play
