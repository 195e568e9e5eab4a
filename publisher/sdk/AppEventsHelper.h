#pragma once

#include "publisher/sdk/HelperBase.h"

namespace Corvane_SDK {

// The app-events service: one activation signal per start of the game.
class AppEventsHelper : public HelperBase {
public:
    static void Initialize();
};

}  // namespace Corvane_SDK
