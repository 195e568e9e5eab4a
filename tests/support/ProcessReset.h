#pragma once

#include <cstdint>

namespace testsupport {

// The seed every test starts with; a test that depends on particular draws
// seeds the source itself.
inline constexpr std::uint64_t kTestSeed = 0;

// Brings every process-wide state the test program links back to a fresh
// process's and seeds the shared random source. Runs before and after every
// test (TestMain.cpp); fixtures that play several games in one test call it
// between them.
void ResetProcessState(std::uint64_t seed = kTestSeed);

}  // namespace testsupport
