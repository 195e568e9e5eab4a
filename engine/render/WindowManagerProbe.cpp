/*
 * Finds out whether a full screen request is likely to be answered, by asking the X server for a
 * property on the root window. Outside X11, and when the library, its functions or the display
 * cannot be reached, the answer is yes. A no therefore comes after a display was opened and no
 * such property could be read.
 */
#include "engine/render/WindowManagerProbe.h"

#include <SDL.h>

#include <string>

namespace engine {
namespace {

// libX11 is loaded the way SDL loads it, so the engine neither links it nor
// needs its headers; these are the few calls the probe makes.
using XDisplay = void;
using OpenDisplayFn = XDisplay* (*)(const char*);
using CloseDisplayFn = int (*)(XDisplay*);
using DefaultRootFn = unsigned long (*)(XDisplay*);
using InternAtomFn = unsigned long (*)(XDisplay*, const char*, int);
using GetPropertyFn = int (*)(XDisplay*, unsigned long, unsigned long, long, long, int, unsigned long,
                              unsigned long*, int*, unsigned long*, unsigned long*, unsigned char**);
using FreeFn = int (*)(void*);

// Nothing checks the cast, so Fn must match the function's real signature. A missing name gives
// null.
template <typename Fn>
Fn Load(void* library, const char* name) {
    return reinterpret_cast<Fn>(SDL_LoadFunction(library, name));
}

// A running manager names its check window in this root property (EWMH).
bool RootNamesAWindowManager(void* library) {
    auto open = Load<OpenDisplayFn>(library, "XOpenDisplay");
    auto close = Load<CloseDisplayFn>(library, "XCloseDisplay");
    auto root = Load<DefaultRootFn>(library, "XDefaultRootWindow");
    auto intern = Load<InternAtomFn>(library, "XInternAtom");
    auto get = Load<GetPropertyFn>(library, "XGetWindowProperty");
    auto release = Load<FreeFn>(library, "XFree");
    // Checked before the first call, so a display is not opened without the means to close it.
    if (!open || !close || !root || !intern || !get || !release) return true;
    XDisplay* display = open(nullptr);
    if (!display) return true;
    bool found = false;
    // The final 1 asks for an existing atom without creating it; zero means the name is unknown to
    // the server.
    unsigned long check = intern(display, "_NET_SUPPORTING_WM_CHECK", 1);
    if (check != 0) {
        constexpr unsigned long kAnyPropertyType = 0;
        unsigned long type = 0, items = 0, after = 0;
        int format = 0;
        unsigned char* value = nullptr;
        // Zero is Xlib's success code, which a missing property returns too, so the item count
        // decides.
        if (get(display, root(display), check, 0, 1, 0, kAnyPropertyType, &type, &format, &items, &after,
                &value) == 0)
            found = items > 0;
        if (value) release(value);
    }
    close(display);
    return found;
}

}  // namespace

bool WindowManagerProbe::CanGoFullscreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string(driver) != "x11") return true;
    void* library = SDL_LoadObject("libX11.so.6");
    if (!library) return true;
    bool found = RootNamesAWindowManager(library);
    // The display is closed and the loaded pointers have gone out of scope by now, so the library
    // can go.
    SDL_UnloadObject(library);
    return found;
}

}  // namespace engine
