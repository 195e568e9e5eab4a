/*
 * Checks a link and hands it on. OpenLink trims the text and tests it with IsOpenableLink, then
 * passes it to UrlOpener if one is set, or else to SystemOpen when a world exists that is not
 * headless. A true result means the link was accepted, not that a browser opened.
 */
#include "core/camera/OpenURL.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

#include "core/util/StringHelper.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"

extern char** environ;

namespace KivCore {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// For the log: a refused link may hold control characters.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

}  // namespace

bool OpenURL::IsOpenableLink(std::string_view url) {
    size_t schemeLength = 0;
    if (StartsWithNoCase(url, "https://"))
        schemeLength = 8;
    else if (StartsWithNoCase(url, "http://"))
        schemeLength = 7;
    else
        return false;
    if (url.size() == schemeLength || url[schemeLength] == '/') return false;
    // Unsigned, since bytes from 0x80 up could be negative as plain char and be refused as control
    // characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool OpenURL::OpenLink(std::string_view url, std::string_view who) {
    const std::string link = StringHelper::CompactText(url);
    if (!IsOpenableLink(link)) {
        engine::Log::Warning(std::string(who) + ": refused link '" + Printable(link) + "'");
        return false;
    }
    // Asked before the world is looked at, so a replacement also receives links in headless runs.
    if (UrlOpener) {
        UrlOpener(link);
        return true;
    }
    engine::World* world = engine::World::Current();
    if (!world || world->Headless()) {
        engine::Log::Info("OpenURL: headless, not opening " + link);
        return true;
    }
    SystemOpen(link);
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
