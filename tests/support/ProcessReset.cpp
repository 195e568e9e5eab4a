/*
 * Passes the seed on to the engine's reset of process-wide state.
 */
#include "tests/support/ProcessReset.h"

#include "engine/app/ProcessState.h"

namespace testsupport {

void ResetProcessState(std::uint64_t seed) {
    engine::ProcessState::ResetAll(seed);
}

}  // namespace testsupport
