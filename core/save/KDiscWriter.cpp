#include "core/save/KDiscWriter.h"

#include "engine/io/DataFolder.h"
#include "engine/log/Log.h"

namespace KivCore {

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
    auto aside = file;
    aside += ".bad";
    engine::IoResult moved = engine::Files::MoveAside(file, aside);
    std::string where = moved ? "kept as " + aside.string() : "could not be kept aside (" + moved.error + ")";
    engine::Log::Warning("save file " + file.string() + " is unreadable (" + problem + "); " + where + "; " +
                         std::string(typeName) + " starts from its defaults");
}

engine::IoResult KDiscWriter::WriteText(const std::string& text, std::string_view typeName) const {
    // Records are written on every change (coins on every payout), so each
    // write is only made atomic; quitting flushes them all to the disc.
    engine::IoResult result = engine::Files::WriteWhole(GetPath(), text, engine::Files::Mode::Atomic);
    if (!result) engine::Log::Error("cannot save " + std::string(typeName) + ": " + result.error);
    return result;
}

engine::IoResult KDiscWriter::DeleteDisc() const {
    engine::IoResult result = engine::Files::Remove(GetPath());
    if (!result) engine::Log::Error(result.error);
    return result;
}

}  // namespace KivCore
