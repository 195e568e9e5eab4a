#pragma once

namespace outside {

enum class Platform { Linux, Windows, MacOS, Android, IOS };

// The platform the program runs on; tests can pretend to be a phone.
class RuntimePlatform {
public:
    static Platform Current();
    static void OverrideForTests(Platform platform);
    static void ClearOverride();
    static bool IsAndroid() { return Current() == Platform::Android; }
    static bool IsIOS() { return Current() == Platform::IOS; }
};

}  // namespace outside
