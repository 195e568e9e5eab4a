#include "core/save/KDiscWriter.h"

#include <algorithm>

#include "engine/io/DataFolder.h"
#include "engine/io/WriteBehind.h"
#include "engine/log/Log.h"

namespace KivCore {
namespace {

KDiscWriter::WriteFailures& MutableFailures() {
    static KDiscWriter::WriteFailures failures;
    return failures;
}

std::uint64_t& FailedWrites() {
    static std::uint64_t count = 0;
    return count;
}

// Record names for the messages about writes that finish later, by file.
std::vector<std::pair<std::string, std::string>>& Names() {
    static std::vector<std::pair<std::string, std::string>> names;
    return names;
}

}  // namespace

void KDiscWriter::RecordName(const std::string& uniquePath, std::string_view typeName) {
    for (const auto& [path, name] : Names())
        if (path == uniquePath) return;
    Names().emplace_back(uniquePath, typeName);
}

std::string_view KDiscWriter::NameOf(const std::string& uniquePath) {
    for (const auto& [path, name] : Names())
        if (path == uniquePath) return name;
    return uniquePath;
}

const KDiscWriter::WriteFailures& KDiscWriter::Failures() {
    CollectResults(nullptr, {});
    return MutableFailures();
}

void KDiscWriter::ForgetFailures() {
    // A write still under way would report after the forgetting.
    engine::WriteBehind::Wait();
    engine::WriteBehind::Collect([](const std::string&, const engine::IoResult&) {});
    MutableFailures() = {};
}

const std::filesystem::path& KDiscWriter::GetPath() const {
    std::uint64_t stamp = engine::DataFolder::Stamp();
    if (stamp != _pathStamp || _pathFailures != FailedWrites()) {
        _path = engine::DataFolder::File(_uniquePath + Identifier);
        _pathStamp = stamp;
        _pathFailures = FailedWrites();
    }
    return _path;
}

std::string KDiscWriter::Encode(const engine::Json& value) {
    std::string text(ByteOrderMark);
    text += engine::DumpJson(value);
    return text;
}

bool KDiscWriter::ReadText(std::string& text, std::string_view typeName) const {
    // The file holds what was last written only once that write is done.
    WaitForWrites();
    engine::ReadResult read = engine::Files::Read(GetPath());
    if (read.Missing()) return false;
    if (read.Failed()) {
        // Moved aside like a bad file, so that writing the defaults cannot
        // replace data that might still be recovered.
        KeepAside(read.error, typeName);
        return false;
    }
    text = std::move(read.contents);
    return true;
}

void KDiscWriter::KeepAside(const std::string& problem, std::string_view typeName) const {
    auto file = GetPath();
    std::filesystem::path aside;
    engine::IoResult moved = engine::Files::KeepAside(file, aside);
    _recovered = true;
    std::string where = moved ? "kept as " + aside.string() : "could not be kept aside (" + moved.error + ")";
    engine::Log::Warning("save file " + file.string() + " is unreadable (" + problem + "); " + where + "; " +
                         std::string(typeName) + " starts from its defaults");
}

engine::IoResult KDiscWriter::WriteText(std::string& text, std::string_view typeName) const {
    // Flushed before and after the rename (a power cut must not leave an empty
    // record that the next start would take for a bad one), on the writer's
    // own thread: a frame never waits for the disc.
    RecordName(_uniquePath, typeName);
    engine::WriteBehind::Submit(_uniquePath, GetPath(), text);
    engine::IoResult mine;
    CollectResults(&mine, _uniquePath);
    return mine;
}

void KDiscWriter::CollectResults(engine::IoResult* mine, const std::string& uniquePath) {
    engine::WriteBehind::Collect([&](const std::string& key, const engine::IoResult& result) {
        if (mine && key == uniquePath) *mine = result;
        Note(key, result);
    });
}

void KDiscWriter::Note(const std::string& uniquePath, const engine::IoResult& result) {
    std::string_view typeName = NameOf(uniquePath);
    auto& failures = MutableFailures();
    auto failing = std::find(failures.failing.begin(), failures.failing.end(), uniquePath);
    if (result) {
        if (failing != failures.failing.end()) {
            failures.failing.erase(failing);
            engine::Log::Info(std::string(typeName) + " is saved again");
        }
        return;
    }
    ++FailedWrites();
    if (failing == failures.failing.end()) failures.failing.push_back(uniquePath);
    if (failures.first.empty()) {
        failures.first = result.error;
        engine::Log::Warning("cannot save " + std::string(typeName) + ": " + result.error +
                             " (saving goes on being tried; further failures are not logged)");
    }
}

void KDiscWriter::WaitForWrites() {
    engine::WriteBehind::Wait();
    CollectResults(nullptr, {});
}

engine::IoResult KDiscWriter::DeleteDisc() const {
    // A write still waiting would bring the file back after the delete.
    WaitForWrites();
    _recovered = false;
    engine::IoResult result = engine::Files::Remove(GetPath());
    if (!result) engine::Log::Error(result.error);
    return result;
}

}  // namespace KivCore
