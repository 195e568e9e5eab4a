/*
 * Drives the world frame by frame and feeds it window and input events from SDL. Open has to
 * succeed before a windowed run, since events are pumped only while the display is open. Run picks
 * each frame's length and hands it to Frame, which pumps events, steps the world and adds to the
 * elapsed time. Headless worlds take the same loop without a window, events or waiting.
 */
#include "engine/app/App.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// The offsets rely on Key listing A to Z and Num0 to Num9 without gaps, in order: SDLK_c is A plus
// 2. Keys with no match become Key::Unknown.
Key MapKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Num0) + (code - SDLK_0));
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            return Key::Unknown;
    }
}

}  // namespace

App::App(World& world) : world_(world) {
    world_.Get<Input>();
    world_.Get<Display>();
}

bool App::Open(const DisplayOptions& options, std::string& error) {
    if (world_.Headless()) {
        // Layout still needs the picture size a window would have had.
        world_.Get<Display>().SetPictureSize(options.width, options.height);
        return true;
    }
    // The render system is asked for only once the window is open; if opening fails, Open returns
    // before reaching it.
    if (!world_.Get<Display>().Open(options, error)) return false;
    world_.Get<RenderSystem>();
    return true;
}

void App::PumpEvents() {
    Display& display = world_.Get<Display>();
    if (world_.Headless() || !display.IsOpen()) return;
    Input& input = world_.Get<Input>();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                world_.Quit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        world_.SetFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Once focus is gone, key releases go to another window, so whatever is
                        // held is let go here; otherwise it would stay pressed.
                        input.ReleaseAll();
                        world_.SetFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (!minimised_) world_.SetPaused(true);
                        minimised_ = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        // A restore event also comes when a maximised window returns to normal
                        // size. The flag limits resuming to a window that was minimised, so a
                        // pause set elsewhere is not lifted by such a resize.
                        if (minimised_) world_.SetPaused(false);
                        minimised_ = false;
                        break;
                    default:
                        break;
                }
                break;
            // Touches arrive as mouse events too (SDL's default), so one path serves both.
            case SDL_MOUSEBUTTONDOWN:
                // Only the left button acts as the pointer. Positions are converted from window to
                // picture coordinates before they reach Input.
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.InjectPointerDown(display.WindowToPicture(
                        {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.InjectPointerUp(display.WindowToPicture(
                        {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
                break;
            case SDL_MOUSEMOTION:
                input.InjectPointerMove(display.WindowToPicture(
                    {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
                break;
            case SDL_KEYDOWN:
                // Holding a key makes the system send repeated key-down events; only the first
                // counts as a press.
                if (!e.key.repeat) input.InjectKey(MapKey(e.key.keysym.sym), true);
                break;
            case SDL_KEYUP:
                input.InjectKey(MapKey(e.key.keysym.sym), false);
                break;
            default:
                break;
        }
    }
}

void App::Frame(double dt) {
    PumpEvents();
    // A quit that arrives with this frame's events ends it before the world steps, and elapsed_
    // stays put.
    if (world_.QuitRequested()) return;
    world_.Step(dt);
    elapsed_ += dt;
}

// A negative `seconds` runs until the world asks to quit. elapsed_ carries over between calls, so
// the limit covers all time this App has stepped, not just this call.
void App::Run(double seconds) {
    using Clock = std::chrono::steady_clock;
    bool realTime = !world_.Headless() && world_.Get<Display>().IsOpen();
    auto last = Clock::now();
    while (!world_.QuitRequested()) {
        // Sums of frame lengths carry rounding error: sixty steps of 1/60 may land just under 1.
        // The tolerance prevents an extra, almost empty frame.
        if (seconds >= 0 && elapsed_ + 1e-9 >= seconds) break;
        // Read afresh on each pass, so a changed rate applies from the next frame; zero or less
        // means 60.
        int fps = world_.TargetFrameRate() > 0 ? world_.TargetFrameRate() : 60;
        double frame = 1.0 / fps;
        // Without a window each step is exactly one nominal frame and nothing sleeps, so timing
        // does not depend on the machine's speed.
        double dt = frame;
        if (realTime) {
            // If the last frame overran, the target has already passed, the sleep returns at once
            // and dt is the longer time actually measured.
            auto target = last + std::chrono::duration<double>(frame);
            std::this_thread::sleep_until(target);
            auto now = Clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        // Shortens the last step to end on the limit: at 0.99 of 1 second a 1/60 step becomes
        // 0.01.
        if (seconds >= 0) dt = std::min(dt, seconds - elapsed_);
        Frame(dt);
    }
}

bool App::SaveScreenshot(const std::string& path, std::string& error) {
    if (world_.Headless()) {
        error = "cannot save the screenshot " + path + ": a headless run draws nothing";
        return false;
    }
    return world_.Get<Display>().SaveScreenshot(path, error);
}

}  // namespace engine
