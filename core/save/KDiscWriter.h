#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/ReflectionUtils.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"

namespace KivCore {

// The file work of one save record: "<data folder>/<name>.kiv", holding a UTF-8
// byte-order mark and the record's compact JSON. Writes replace the whole file
// crash-safely and durably. A file that exists but cannot be read as the
// record is moved aside ("<name>.kiv.bad", then numbered, the last ten kept)
// with a warning, and reads as missing, so the record starts again from its
// defaults instead of failing every start.
class KDiscWriter {
public:
    static constexpr const char* Identifier = ".kiv";
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    explicit KDiscWriter(std::string uniquePath) : _uniquePath(std::move(uniquePath)) {}

    // Follows the data folder when it moves (tests, --data-dir); the path is
    // built again only then, or after a write failed (the folder is made
    // again if it went missing).
    const std::filesystem::path& GetPath() const;
    const std::string& UniquePath() const { return _uniquePath; }

    // Null when the file is missing or was unreadable (and has been kept aside).
    template <class T>
    std::unique_ptr<T> ReadDisc() const {
        std::string text;
        if (!ReadText(text, TypeName<T>())) return nullptr;
        auto record = std::make_unique<T>();
        std::string error;
        if (!engine::FromJsonText(text, *record, &error)) {
            KeepAside(error, TypeName<T>());
            return nullptr;
        }
        return record;
    }

    // The file is written on the writer thread (engine::WriteBehind); the
    // result returned is this write's when it is already known (always in line
    // mode), else success for a write under way, whose failure is logged and
    // counted in Failures() once it is known. A failed write leaves the file's
    // old contents.
    template <class T>
    engine::IoResult WriteDisc(const T& data) const {
        // Straight into a reused buffer: the coin record is written several
        // times a second and building a JSON tree for it allocated dozens of
        // times each.
        _buffer.assign(ByteOrderMark);
        engine::AppendJsonText(_buffer, data);
        return WriteText(_buffer, TypeName<T>());
    }

    engine::IoResult DeleteDisc() const;

    // Whether the last read found the file unreadable and kept it aside, so the
    // record in memory holds defaults in place of what the player had.
    bool RecoveredFromBadFile() const { return _recovered; }

    // Save failures of the process. Every write is still tried, but only the
    // first failure is logged (a full disc would otherwise log several lines
    // a second); the game shows it to the player and the program's exit
    // status reports it when some record's last write failed.
    struct WriteFailures {
        std::string first;                 // the first failure's reason, empty when none
        std::vector<std::string> failing;  // records whose last write failed
    };
    // Includes the writes finished so far; WaitForWrites first to include all.
    static const WriteFailures& Failures();
    // Blocks until every record write asked for has reached the disc (or
    // failed), and takes their results into Failures().
    static void WaitForWrites();
    static void ForgetFailures();

    // The stored form: byte-order mark followed by compact JSON.
    static std::string Encode(const engine::Json& value);

private:
    bool ReadText(std::string& text, std::string_view typeName) const;
    void KeepAside(const std::string& problem, std::string_view typeName) const;
    engine::IoResult WriteText(std::string& text, std::string_view typeName) const;
    static void CollectResults(engine::IoResult* mine, const std::string& uniquePath);
    static void Note(const std::string& uniquePath, const engine::IoResult& result);
    static void RecordName(const std::string& uniquePath, std::string_view typeName);
    static std::string_view NameOf(const std::string& uniquePath);

    std::string _uniquePath;
    mutable bool _recovered = false;
    mutable std::filesystem::path _path;
    mutable std::uint64_t _pathStamp = 0, _pathFailures = 0;
    // The encoded record; it trades buffers with the writer thread.
    mutable std::string _buffer;
};

}  // namespace KivCore
