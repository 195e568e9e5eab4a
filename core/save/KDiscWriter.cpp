#include "core/save/KDiscWriter.h"

#include <algorithm>

#include "engine/io/DataFolder.h"
#include "engine/log/Log.h"

namespace KivCore {
namespace {

KDiscWriter::WriteFailures& MutableFailures() {
    static KDiscWriter::WriteFailures failures;
    return failures;
}

}  // namespace

const KDiscWriter::WriteFailures& KDiscWriter::Failures() {
    return MutableFailures();
}

void KDiscWriter::ForgetFailures() {
    MutableFailures() = {};
}

std::filesystem::path KDiscWriter::GetPath() const {
    return engine::DataFolder::File(_uniquePath + Identifier);
}

std::string KDiscWriter::Encode(const engine::Json& value) {
    std::string text(ByteOrderMark);
    text += engine::DumpJson(value);
    return text;
}

bool KDiscWriter::ReadText(std::string& text, std::string_view typeName) const {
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

engine::IoResult KDiscWriter::WriteText(const std::string& text, std::string_view typeName) const {
    // Flushed before and after the rename: a power cut must not leave an empty
    // record that the next start would take for a bad one. Earnings are
    // throttled (StockStatic), so this costs a few writes a second at most.
    engine::IoResult result = engine::Files::WriteWhole(GetPath(), text, engine::Files::Mode::Durable);
    auto& failures = MutableFailures();
    auto failing = std::find(failures.failing.begin(), failures.failing.end(), _uniquePath);
    if (result) {
        if (failing != failures.failing.end()) {
            failures.failing.erase(failing);
            engine::Log::Info(std::string(typeName) + " is saved again");
        }
        return result;
    }
    if (failing == failures.failing.end()) failures.failing.push_back(_uniquePath);
    if (failures.first.empty()) {
        failures.first = result.error;
        engine::Log::Warning("cannot save " + std::string(typeName) + ": " + result.error +
                             " (saving goes on being tried; further failures are not logged)");
    }
    return result;
}

engine::IoResult KDiscWriter::DeleteDisc() const {
    _recovered = false;
    engine::IoResult result = engine::Files::Remove(GetPath());
    if (!result) engine::Log::Error(result.error);
    return result;
}

}  // namespace KivCore
