#pragma once

#include "engine/scene/Component.h"

namespace Corvane_SDK {

// For test scenes without the boot chain: starts the remote configuration directly.
class RemoteConfigTester : public engine::Component {
public:
    void OnFirstFrame() override;
};

}  // namespace Corvane_SDK
