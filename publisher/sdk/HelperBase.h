#pragma once

namespace Corvane_SDK {

// Common base of the static helpers over the outside services; never made.
class HelperBase {
protected:
    HelperBase() = default;
};

}  // namespace Corvane_SDK
