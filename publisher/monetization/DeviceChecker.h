/*
 * Declares an empty class, with no state or behaviour of its own.
 */
#pragma once

namespace KivExtras::MonetizationSystems {

class DeviceChecker {};

}  // namespace KivExtras::MonetizationSystems
