/*
 * Replaces the engine's log sink with one that stores each line, then puts the previous sink back,
 * so nested recorders must end in reverse order.
 */
#include "tests/support/LogRecorder.h"

namespace testsupport {

LogRecorder::LogRecorder() {
    // The sink captures this recorder, so it must not outlive it.
    previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogRecorder::~LogRecorder() {
    engine::Log::SetSink(std::move(previous_));
}

bool LogRecorder::Contains(const std::string& fragment) const {
    for (auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace testsupport
