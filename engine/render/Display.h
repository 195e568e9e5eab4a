#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/AppIdentity.h"

#include "engine/math/Vec.h"
#include "engine/render/FontCache.h"
#include "engine/render/Rect.h"
#include "engine/scene/World.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Painter;

struct ScreenResolution {
    int width = 0;
    int height = 0;
    constexpr bool operator==(const ScreenResolution&) const = default;
};

// How much care the drawing takes, cheapest first. Low draws hard-edged
// circles, no trails and scales the picture to the window by nearest pixel;
// Medium smooths the circles; High also draws trails and scales smoothly.
enum class DrawQuality { Low, Medium, High };

struct DisplayOptions {
    std::string title = AppIdentity::Get().title;
    int width = 540;  // picture size in pixels; the window opens at this size
    int height = 960;
    bool resizable = true;
    bool software = false;  // force SDL's software renderer (tests, CI)
    bool vsync = true;
};

// The picture the game draws into and the window that shows it. The picture
// keeps its size; the window scales it to fit and letterboxes the rest. A
// closed display (always, when headless) still reports the picture size, so
// cameras, UI layout and hit testing work the same without SDL.
class Display : public WorldSystem {
public:
    static constexpr int kOrder = 1100;
    static constexpr Vec2 kReferenceResolution{1080, 1920};

    explicit Display(World& world);
    ~Display() override;

    // Opens the window. Refused in a headless world; on failure error holds a
    // one-line reason and nothing stays initialised.
    bool Open(const DisplayOptions& options, std::string& error);
    void Close();
    bool IsOpen() const { return renderer_ != nullptr; }

    Vec2 PictureSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Only while closed: the picture size a headless world lays out for.
    void SetPictureSize(int width, int height);
    // Canvas scale for a reference resolution: the geometric blend of the width
    // and height ratios (match 0 = width, 1 = height), never more than the width
    // ratio, so a picture narrower than the reference (a tall phone) still
    // holds the reference's whole width.
    float UiScale(Vec2 reference = kReferenceResolution, float match = 0.5f) const;

    // Window pixels (SDL, y down) to picture pixels (y up), through the letterbox.
    Vec2 WindowToPicture(Vec2 windowPixel) const;
    Rect LetterboxRect() const;  // where the picture sits in the window, window pixels y down

    SDL_Window* Window() const { return window_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    FontCache& Fonts() { return *fonts_; }
    const FontCache& Fonts() const { return *fonts_; }
    Painter* GetPainter() { return painter_.get(); }

    // Frame: BeginFrame clears the picture, EndFrame shows it in the window.
    void BeginFrame(Color clear);
    void EndFrame();
    int64_t FramesShown() const { return framesShown_; }

    // The last finished picture as RGBA rows, top row first.
    bool ReadPicture(std::vector<uint8_t>& rgba, std::string& error);
    // Colour of one picture pixel (y up, as everywhere else); transparent black if closed.
    Color ReadPixel(int x, int y);
    bool SaveScreenshot(const std::string& path, std::string& error);

    // Video operations. On a closed display (always, when headless) they
    // change nothing, return false and say so in the log once.
    // The modes of the screen the window is on, as SDL lists them (largest
    // first; a size may come once per refresh rate).
    std::vector<ScreenResolution> Resolutions() const;
    // The window's size in pixels (in full screen, the screen's).
    ScreenResolution CurrentResolution() const;
    bool IsFullscreen() const;
    // Refused, with a warning, where nothing would carry full screen out.
    // Leaving full screen gives the window back the size it had before.
    bool SetFullscreen(bool on);
    // Windowed, the window takes the size; in full screen, the screen takes
    // the mode closest to it. Full screen on its own keeps the screen's mode.
    bool SetResolution(ScreenResolution resolution, bool fullscreen);
    static const std::vector<std::string>& QualityNames();
    DrawQuality Quality() const { return quality_; }
    bool SetQuality(int level);
    // Smooth circle edges on their own, whatever the quality level says.
    bool SetSmoothEdges(bool on);

    // Asked before each change to full screen; tests stand in for the desktop.
    std::function<bool()> canGoFullscreen;

private:
    bool NeedsWindow(const char* operation) const;
    bool ApplyFullscreen(uint32_t flags);
    // Says whether full screen may be entered and remembers the window's size.
    bool PrepareFullscreen();
    bool LeaveFullscreen(ScreenResolution windowSize);

    World& world_;
    int width_ = 540, height_ = 960;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* picture_ = nullptr;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<Painter> painter_;
    bool videoStarted_ = false, ttfStarted_ = false;
    int64_t framesShown_ = 0;
    ScreenResolution windowedSize_;
    DrawQuality quality_ = DrawQuality::High;
    mutable bool saidNoWindow_ = false;
};

}  // namespace engine
