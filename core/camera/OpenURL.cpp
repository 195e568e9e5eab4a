#include "core/camera/OpenURL.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/World.h"

extern char** environ;

namespace KivCore {

bool OpenURL::Open(const std::string& url) {
    if (url.empty() || url.front() == '-') {
        engine::Log::Warning("OpenURL: refused link '" + url + "'");
        return false;
    }
    if (UrlOpener) {
        UrlOpener(url);
        return true;
    }
    if (GetWorld().Headless()) {
        engine::Log::Info("OpenURL: headless, not opening " + url);
        return true;
    }
    SystemOpen(url);
    return true;
}

void OpenURL::SystemOpen(const std::string& url) {
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        engine::Log::Warning("OpenURL: could not start " + program + " for " + url);
        return;
    }
    // The opener may stay until the browser it started closes: reap it off the
    // main thread, so the game never waits and no zombie is left.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace KivCore
