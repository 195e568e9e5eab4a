#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine log: every part of the program that reports something to a
// developer goes through here. The default sink writes to stderr; the program
// adds a file sink in the data folder, tests swap in a recorder.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink and returns the previous one, so a scope can restore it.
    static Sink SetSink(Sink sink);
    // Listeners hear every message the sink gets, after it, in the order they
    // were added (an on-screen console, say). What a listener logs itself
    // reaches the sink but no listener. Returns the id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    static void SetMinimumLevel(LogLevel level);
    static const char* LevelName(LogLevel level);
};

}  // namespace engine
