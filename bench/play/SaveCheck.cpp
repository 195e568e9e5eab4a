/*
 * Walks one data folder and sorts what it finds into sound files and problem lines. Each entry is
 * classed by its name, and only saves and the preferences are read and parsed. A failure becomes a
 * line in the result, and the loop moves on to the next entry.
 */
#include "bench/play/SaveCheck.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>

#include "core/save/KDiscWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"

namespace play {
namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Empty when the text is one JSON object, else the reason.
std::string ObjectProblem(std::string_view text) {
    // With exceptions turned off, bad text comes back as a discarded value, which has to be tested
    // before the type is asked for.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return "not valid JSON";
    if (!json.is_object()) return "not a JSON object";
    return {};
}

}  // namespace

SaveCheck CheckSaveFolder(const std::filesystem::path& folder) {
    SaveCheck check;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    // A folder that can't be opened yields a single problem, so it never passes as an empty, sound
    // one.
    if (ec) {
        check.problems.push_back(folder.string() + ": " + ec.message());
        return check;
    }
    for (const auto& entry : it) {
        std::string name = entry.path().filename().string();
        bool save = EndsWith(name, KivCore::KDiscWriter::Identifier);
        bool prefs = name == engine::Preferences::kFileName;
        // Tested before the skip below: "a.kiv.bad" doesn't end like a save and would otherwise be
        // passed over in silence.
        if (EndsWith(name, ".bad")) {
            check.problems.push_back(name + ": an unreadable save was kept aside");
            continue;
        }
        if (!save && !prefs) continue;
        engine::ReadResult read = engine::Files::Read(entry.path());
        if (!read.Ok()) {
            check.problems.push_back(name + ": " + (read.Missing() ? "vanished" : read.error));
            continue;
        }
        std::string_view text = read.contents;
        std::string problem;
        if (save) {
            constexpr std::string_view mark = KivCore::KDiscWriter::ByteOrderMark;
            // substr clamps to the text's length, so an empty or very short file fails this
            // comparison too.
            if (text.substr(0, mark.size()) != mark)
                problem = "no byte-order mark";
            else
                problem = ObjectProblem(text.substr(mark.size()));
        } else {
            problem = ObjectProblem(text);
        }
        if (problem.empty())
            check.files.push_back(name);
        else
            check.problems.push_back(name + ": " + problem);
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(check.files.begin(), check.files.end());
    std::sort(check.problems.begin(), check.problems.end());
    return check;
}

}  // namespace play
