/*
 * Turns log messages into timestamped lines appended to a file and chains that output in front of
 * another sink. The size limit is checked only on construction, so the file can pass it during a
 * run. A sink made here works on its own shared copy of the LogFile, which also holds the flag
 * that limits failure reports to one.
 */
#include "engine/io/LogFile.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <system_error>

#include "engine/app/AppIdentity.h"
#include "engine/io/DataFolder.h"

namespace engine {
namespace {

std::string Timestamp() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return buffer;
}

}  // namespace

LogFile::LogFile(std::filesystem::path file, std::uintmax_t maxBytes) : file_(std::move(file)) {
    // A missing file sets ec and is left alone; a file of exactly maxBytes is still appended to.
    std::error_code ec;
    auto size = std::filesystem::file_size(file_, ec);
    if (!ec && size > maxBytes) {
        auto old = file_;
        old += ".old";
        Files::MoveAside(file_, old);
    }
}

void LogFile::Write(LogLevel level, std::string_view message) {
    std::string line = Timestamp() + " [" + Log::LevelName(level) + "] ";
    line.append(message);
    line += '\n';
    IoResult result = Files::Append(file_, line);
    if (!result && !failed_) {
        // Reported once and only to stderr: the log cannot report its own failure.
        failed_ = true;
        std::fprintf(stderr, "[error] log file: %s\n", result.error.c_str());
    }
}

Log::Sink LogFile::AsSink(Log::Sink next) {
    // Copies of the sink share this one object, which outlives the LogFile it was made from, such
    // as the local in InstallInDataFolder.
    auto self = std::make_shared<LogFile>(*this);
    return [self, next = std::move(next)](LogLevel level, std::string_view message) {
        self->Write(level, message);
        if (next) next(level, message);
    };
}

std::string LogFile::FileName() {
    return AppIdentity::Get().LogFileName();
}

Log::Sink LogFile::InstallInDataFolder() {
    LogFile file(DataFolder::File(FileName()));
    // Swapping in an empty sink yields the current one, which is needed before the chain can be
    // built.
    Log::Sink previous = Log::SetSink({});
    Log::SetSink(file.AsSink(previous));
    return previous;
}

}  // namespace engine
