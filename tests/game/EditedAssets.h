#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/io/Files.h"
#include "game/GameSession.h"
#include "tests/support/TempDataDir.h"

namespace gametest {

// Copies the game's assets into `to`, applies `edit` to the JSON of one file
// (none for an empty name), and prepares the program on the copy: the error it
// stopped with, empty when it is ready. Registration happens once per process,
// so this belongs in a process of its own (a death test).
template <class Edit>
std::string PrepareOnEditedCopy(const std::filesystem::path& to, const std::string& file, Edit edit) {
    namespace fs = std::filesystem;
    fs::copy(engine::AssetStore::Folder(), to,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    if (!file.empty()) {
        const fs::path path = to / file;
        auto json = nlohmann::ordered_json::parse(engine::Files::Read(path).contents);
        edit(json);
        std::ofstream(path, std::ios::trunc) << json.dump(2);
    }
    engine::AssetStore::SetFolder(to);
    engine::AssetStore::Clear();
    testsupport::TempDataDir data;
    std::string error;
    if (!game::GameSession::Prepare({.dataDir = data.Path().string()}, error) && error.empty())
        error = "failed without a message";
    return error;
}

}  // namespace gametest
