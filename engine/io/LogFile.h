#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/io/Files.h"
#include "engine/log/Log.h"

namespace engine {

// A log sink that appends one line per message to a file. Each line goes out in
// a single append, so a crash loses at most the line being written and never
// garbles earlier ones. A file that has grown past the size limit when the sink
// opens it is renamed to "<name>.old" (replacing the older one) and a new one
// started, so the log cannot fill the disc across many runs.
class LogFile {
public:
    // The AppIdentity's log file name ("<folder>.log").
    static std::string FileName();
    static constexpr std::uintmax_t kMaxBytes = 1u << 20;

    explicit LogFile(std::filesystem::path file, std::uintmax_t maxBytes = kMaxBytes);

    void Write(LogLevel level, std::string_view message);
    // A sink for Log::SetSink that writes here and then to `next` (if any).
    Log::Sink AsSink(Log::Sink next = {});
    // Installs a sink for FileName() in the data folder in front of the
    // current one; returns the previous sink.
    static Log::Sink InstallInDataFolder();

    const std::filesystem::path& File() const { return file_; }
    bool Failed() const { return failed_; }

private:
    std::filesystem::path file_;
    bool failed_ = false;
};

}  // namespace engine
