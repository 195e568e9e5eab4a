#pragma once

namespace Corvane_SDK {

class CorvaneTools {};

}  // namespace Corvane_SDK
