#pragma once

namespace engine {

// Whether something on the desktop answers a window's request for full
// screen. Under X11 that is a window manager; without one the request is
// never carried out while SDL goes on reporting the screen's size as the
// window's, so the picture is drawn for a window that does not exist.
class WindowManagerProbe {
public:
    // True off X11 (the platform's own desktop handles full screen) and on an
    // X11 screen whose root names a running window manager.
    static bool CanGoFullscreen();
};

}  // namespace engine
