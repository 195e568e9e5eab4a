#include <gtest/gtest.h>

#include "engine/io/WriteBehind.h"
#include "tests/support/ProcessReset.h"

namespace {

// Every test starts, and leaves, with the state of a fresh process: whatever
// order the tests run in, and however often, none sees what another left.
class FreshProcessForEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { testsupport::ResetProcessState(); }
    void OnTestEnd(const ::testing::TestInfo&) override { testsupport::ResetProcessState(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // What a test checks on disc is there when it checks it; the writer
    // thread has tests of its own that switch it on.
    engine::WriteBehind::SetInLine(true);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessForEachTest);
    return RUN_ALL_TESTS();
}
