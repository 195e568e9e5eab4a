/*
 * Hands addresses to SDL and remembers the latest in one string shared by the process, stored
 * before any check can return.
 */
#include "engine/services/SystemBrowser.h"

#include <SDL.h>

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::string& Last() {
    static std::string url;
    return url;
}

}  // namespace

bool SystemBrowser::Open(const std::string& url) {
    Last() = url;
    World* world = World::Current();
    if (!world || world->Headless()) return false;
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

// The reference is to the shared string, so a later Open changes what the caller sees.
const std::string& SystemBrowser::LastOpened() {
    return Last();
}

void SystemBrowser::ClearForTests() {
    Last().clear();
}

}  // namespace engine
