#pragma once

#include <string>

namespace engine {

// Opens addresses with the system's handler (the default browser). Headless
// runs open nothing; either way the last address asked for is kept.
class SystemBrowser {
public:
    static bool Open(const std::string& url);
    static const std::string& LastOpened();
    static void ClearForTests();
};

}  // namespace engine
