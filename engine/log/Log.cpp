/*
 * Passes a message that reaches the minimum level first to the one sink, then to the listeners in
 * the order they were added. Sink, listeners and level are function-local statics, built on first
 * use, so logging works even while other globals are still being constructed.
 */
#include "engine/log/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

void StderrSink(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "[%s] %.*s\n", Log::LevelName(level), static_cast<int>(message.size()),
                 message.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = StderrSink;
    return sink;
}

struct ListenerEntry {
    int id;
    Log::Listener listener;
};

std::vector<ListenerEntry>& Listeners() {
    static std::vector<ListenerEntry> listeners;
    return listeners;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    if (level < MinimumLevel()) return;
    // An empty sink mutes this step only; the listeners still hear the message.
    if (auto& sink = CurrentSink()) sink(level, message);
    static thread_local bool inListener = false;
    if (inListener || Listeners().empty()) return;
    // Clears the flag on every way out, also when a listener throws; otherwise later messages of
    // this thread would reach no listener.
    struct Reentry {
        bool& flag;
        ~Reentry() { flag = false; }
    } reentry{inListener};
    inListener = true;
    // A copy: a listener may add or remove listeners.
    std::vector<ListenerEntry> listeners = Listeners();
    for (const auto& entry : listeners) entry.listener(level, message);
}

int Log::AddListener(Listener listener) {
    static int nextId = 1;
    int id = nextId++;
    // An empty function still uses up an id but is not stored, as calling it would throw.
    if (listener) Listeners().push_back({id, std::move(listener)});
    return id;
}

void Log::RemoveListener(int id) {
    std::erase_if(Listeners(), [id](const ListenerEntry& e) { return e.id == id; });
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::SetMinimumLevel(LogLevel level) {
    MinimumLevel() = level;
}

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace engine
