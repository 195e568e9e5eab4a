#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/io/Files.h"

namespace engine {

// Durable whole-file writes done on a thread of their own, so that the frame
// that asks for one never waits for the disc (a flushed write takes several
// milliseconds, far more on a busy disc). Each file has at most one write
// waiting: a newer one replaces the waiting text, since only the last state
// matters. A write that has started always finishes, so a file holds the old
// or the new contents, never a mix; a kill loses at most the writes still
// waiting.
//
// Results come back to the thread that asks for them (`Collect`), so logging
// and bookkeeping stay on the main thread. In line mode (tests, and any caller
// that must find the file written when the call returns) `Submit` writes before
// it returns.
class WriteBehind {
public:
    WriteBehind() = delete;

    // `key` names the file for `Collect`. The text is taken by swapping, and
    // `text` is left holding a spare buffer of earlier writes, so a steady
    // stream of writes to one file reuses two buffers and allocates nothing.
    static void Submit(const std::string& key, const std::filesystem::path& file, std::string& text);

    // Hands every result finished since the last call to `onResult`, in the
    // order the writes finished.
    using ResultFunction = std::function<void(const std::string& key, const IoResult& result)>;
    static void Collect(const ResultFunction& onResult);

    // Blocks until every submitted write has finished (results still wait for
    // `Collect`).
    static void Wait();
    // Whether a write of `key` is waiting or being written.
    static bool Pending(const std::string& key);

    static void SetInLine(bool inLine);
    static bool InLine();
};

}  // namespace engine
