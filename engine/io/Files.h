#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Outcome of a file operation: I/O failures come back as a message naming the
// file and the reason, never as an exception.
struct IoResult {
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }
    static IoResult Success() { return {}; }
    static IoResult Failure(std::string message) { return {false, std::move(message)}; }
};

struct ReadResult {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Ok;
    std::string contents;
    std::string error;  // set when Failed

    bool Ok() const { return status == Status::Ok; }
    bool Missing() const { return status == Status::Missing; }
    bool Failed() const { return status == Status::Failed; }
};

// Whole-file reads and crash-safe whole-file writes. A write goes to
// "<name>.tmp" beside the target, is flushed to the disc, renamed over the
// target and the folder entry is flushed too, so a crash or kill at any moment
// leaves either the old or the new contents, never a mix. A stale temporary
// left by a crash is simply overwritten by the next write.
class Files {
public:
    static ReadResult Read(const std::filesystem::path& file);
    // Durable also flushes to the disc before and after the rename, so the new
    // contents survive a power cut; Atomic skips the flushes (a crash or kill
    // of the process still leaves the old or the new file) for records that
    // change many times a second. FlushFolder later makes such writes durable.
    enum class Mode { Durable, Atomic };
    static IoResult WriteWhole(const std::filesystem::path& file, std::string_view contents,
                               Mode mode = Mode::Durable);
    // The names one write of a file uses, worked out once for a file that is
    // written over and over.
    struct WriteTarget {
        WriteTarget() = default;
        explicit WriteTarget(std::filesystem::path target);
        std::filesystem::path file, temp, folder;
    };
    static IoResult WriteWhole(const WriteTarget& target, std::string_view contents,
                               Mode mode = Mode::Durable);
    // Flushes every pending write of the file system that holds the folder.
    static IoResult FlushFolder(const std::filesystem::path& folder);
    // Appends in one system call, so lines written by one call never interleave
    // with others and a crash loses at most the line being written.
    static IoResult Append(const std::filesystem::path& file, std::string_view contents);
    // A missing file is not an error.
    static IoResult Remove(const std::filesystem::path& file);
    // Renames `file` to `aside`, replacing any older file of that name.
    static IoResult MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside);
    // Moves an unreadable file out of the way without losing an earlier one:
    // "<name>.bad" first, then "<name>.2.bad", "<name>.3.bad" and so on, the
    // oldest dropped once `keep` are there. `keptAs` receives the new name.
    static constexpr int kBadFilesKept = 10;
    static IoResult KeepAside(const std::filesystem::path& file, std::filesystem::path& keptAs,
                              int keep = kBadFilesKept);
    static bool Exists(const std::filesystem::path& file);
    static std::filesystem::path TemporaryFor(const std::filesystem::path& file);
};

}  // namespace engine
