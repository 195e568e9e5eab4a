#pragma once

#include <optional>

#include "publisher/sdk/HelperBase.h"

namespace Corvane_SDK {

// The app-events service: one activation signal per start of the game.
class AppEventsHelper : public HelperBase {
public:
    static void Initialize();
    // The service's hide-game answer: hidden stops game time, shown again
    // brings back the scale from before it was hidden.
    static void OnGameShown(bool shown);
    static void ResetForTests() { hiddenScale_.reset(); }

private:
    static inline std::optional<float> hiddenScale_;
};

}  // namespace Corvane_SDK
