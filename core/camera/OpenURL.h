#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace KivCore {

// Opens a link in the system's browser; for buttons. Every part of the game
// that opens a link goes through OpenLink, so one rule decides what may be
// handed to the system.
class OpenURL : public engine::Component {
public:
    std::string defaultURL;

    // What hands a link to the system. By default the desktop's opener, run
    // without a shell; headless worlds open nothing. Tests replace it.
    static inline std::function<void(const std::string&)> UrlOpener;

    // Only plain web addresses: "http://" or "https://" with a host and no
    // white space or control characters. Anything else (a file path, another
    // scheme, an option-like text) could make the opener run something other
    // than a browser.
    static bool IsOpenableLink(std::string_view url);

    // Trims the link and opens it when IsOpenableLink allows it; otherwise a
    // warning names the refused link and false is returned. `who` names the
    // caller in that warning.
    static bool OpenLink(std::string_view url, std::string_view who = "OpenURL");

    bool Open(const std::string& url) { return OpenLink(url); }
    bool OpenDefault() { return Open(defaultURL); }

private:
    static void SystemOpen(const std::string& url);
};

}  // namespace KivCore
