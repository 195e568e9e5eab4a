#pragma once

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace testsupport {

// Captures the engine log for the lifetime of the recorder.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(const std::string& fragment) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    engine::Log::Sink previous_;
};

}  // namespace testsupport
