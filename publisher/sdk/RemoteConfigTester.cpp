/*
 * Starts the remote configuration on the component's first frame.
 */
#include "publisher/sdk/RemoteConfigTester.h"

#include "publisher/sdk/RemoteConfigHelper.h"

namespace Corvane_SDK {

void RemoteConfigTester::OnFirstFrame() {
    RemoteConfigHelper::Initialize();
}

}  // namespace Corvane_SDK
