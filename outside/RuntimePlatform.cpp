/*
 * Reports the platform chosen at compile time unless an override is set, which then wins until
 * ClearOverride.
 */
#include "outside/RuntimePlatform.h"

#include <optional>

namespace outside {
namespace {

std::optional<Platform>& Override() {
    static std::optional<Platform> platform;
    return platform;
}

// Android is tested before the fallback because every target not named here counts as Linux.
constexpr Platform kBuiltFor =
#if defined(__ANDROID__)
    Platform::Android;
#elif defined(__APPLE__)
    Platform::MacOS;
#elif defined(_WIN32)
    Platform::Windows;
#else
    Platform::Linux;
#endif

}  // namespace

Platform RuntimePlatform::Current() {
    return Override().value_or(kBuiltFor);
}
void RuntimePlatform::OverrideForTests(Platform platform) {
    Override() = platform;
}
void RuntimePlatform::ClearOverride() {
    Override().reset();
}

}  // namespace outside
