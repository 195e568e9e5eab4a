#pragma once

#include "engine/io/WriteBehind.h"

namespace testsupport {

// Saves go through the writer thread, as in the game, while this lives; the
// tests' default is to write in line.
class WriterThread {
public:
    WriterThread() : wasInLine_(engine::WriteBehind::InLine()) { engine::WriteBehind::SetInLine(false); }
    ~WriterThread() { engine::WriteBehind::SetInLine(wasInLine_); }
    WriterThread(const WriterThread&) = delete;
    WriterThread& operator=(const WriterThread&) = delete;

private:
    bool wasInLine_;
};

}  // namespace testsupport
