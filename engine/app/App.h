#pragma once

#include <string>

#include "engine/render/Display.h"
#include "engine/scene/World.h"

namespace engine {

// Drives a world frame by frame: pumps window events into the input system
// and the world (close, focus, minimise), steps the world with real time at
// its target frame rate, and draws. Headless it never touches SDL and steps
// fixed frames as fast as it can.
class App {
public:
    explicit App(World& world);

    // Opens the window unless the world is headless (then true at once). On
    // failure error holds a one-line reason.
    bool Open(const DisplayOptions& options, std::string& error);
    // Frames until the world quits or `seconds` of frame time (unscaled) have
    // passed; a negative limit runs until quit.
    void Run(double seconds = -1);
    // One frame of the given length, events first.
    void Frame(double dt);
    // Window events into the input system and the world; nothing when headless.
    void PumpEvents();
    bool SaveScreenshot(const std::string& path, std::string& error);
    double Elapsed() const { return elapsed_; }

private:
    World& world_;
    double elapsed_ = 0;
    bool minimised_ = false;
};

}  // namespace engine
