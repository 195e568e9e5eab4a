#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace KivCore {

// Opens a link in the system's browser or app; for buttons.
class OpenURL : public engine::Component {
public:
    std::string defaultURL;

    // What hands a link to the system. By default the desktop's opener, run
    // without a shell; headless worlds open nothing. Tests replace it.
    static inline std::function<void(const std::string&)> UrlOpener;

    // False (and a warning) for an empty link or one that starts with '-',
    // which an opener would take for an option.
    bool Open(const std::string& url);
    bool OpenDefault() { return Open(defaultURL); }

private:
    static void SystemOpen(const std::string& url);
};

}  // namespace KivCore
