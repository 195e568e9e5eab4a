/*
 * Draws each frame into an off-screen texture of fixed size and then copies that texture, scaled
 * and centred, into an SDL window. Open builds the chain of video subsystem, window, renderer,
 * picture, fonts and painter, and Close takes it down in dependency order, also after an Open that
 * failed halfway. Between them a frame runs from BeginFrame through the painter to EndFrame. The
 * picture size and the window size are separate state: resolution and full screen calls change the
 * window, while layout, reading back and screenshots use the picture.
 */
#include "engine/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowManagerProbe.h"

namespace engine {
namespace {

constexpr const char* kNoDisplay =
    "no display to open a window on (run with --headless, or set SDL_VIDEODRIVER=offscreen to draw "
    "off-screen)";

// Largest rectangle with the proportions of w x h that fits the outer size, centred. A 540 x 960
// picture in a 1000 x 960 window has scale min(1.85, 1) = 1 and sits at x = 230, y = 0. With a
// size that is not positive it returns the inner size unscaled at the origin, which avoids a
// division by zero.
Rect Fit(float outerW, float outerH, float w, float h) {
    if (outerW <= 0 || outerH <= 0 || w <= 0 || h <= 0) return {0, 0, w, h};
    float scale = std::min(outerW / w, outerH / h);
    float fw = w * scale, fh = h * scale;
    return {(outerW - fw) * 0.5f, (outerH - fh) * 0.5f, fw, fh};
}

}  // namespace

// The font cache starts without a renderer, so Fonts() can be used before Open and measures text
// by approximation.
Display::Display(World& world)
    : canGoFullscreen(WindowManagerProbe::CanGoFullscreen),
      world_(world),
      fonts_(std::make_unique<FontCache>(nullptr)) {}

Display::~Display() {
    Close();
}

void Display::SetPictureSize(int width, int height) {
    // Ignored while open, because the picture texture was created at the old size.
    if (IsOpen() || width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
}

float Display::UiScale(Vec2 reference, float match) const {
    if (reference.x <= 0 || reference.y <= 0) return 1;
    float lw = std::log(static_cast<float>(width_) / reference.x);
    float lh = std::log(static_cast<float>(height_) / reference.y);
    // Blending logarithms gives the geometric mean: a 1080 x 960 picture against 1080 x 1920 has
    // ratios 1 and 0.5, and match 0.5 gives about 0.71. For 540 x 1200 the blend would exceed the
    // width ratio, so min holds the scale at 0.5.
    return std::exp(std::min(lw, lw + (lh - lw) * std::clamp(match, 0.0f, 1.0f)));
}

bool Display::Open(const DisplayOptions& options, std::string& error) {
    if (world_.Headless()) {
        error = "a headless world has no display";
        return false;
    }
    // Opening twice keeps the first window; the new options are not applied.
    if (IsOpen()) return true;
    if (options.width <= 0 || options.height <= 0) {
        error = "the picture size must be positive";
        return false;
    }
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // An empty variable counts as not set.
    bool driverChosen = requested && *requested;
#ifdef __linux__
    // Without a desktop SDL would probe Wayland (which prints its own complaint)
    // and then quietly draw off-screen: say plainly that there is no display.
    if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        error = kNoDisplay;
        return false;
    }
#endif
    // Otherwise SDL may back a software window with a GL texture, which off-screen
    // means a JIT-compiled rasteriser behind every present.
    if (options.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return false;
    }
    // Set before any later step can fail, so that Close knows to shut the subsystem down.
    videoStarted_ = true;
    // SDL returns null when no driver is current, and a std::string must not be built from null.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // SDL may fall back to a driver that shows nothing. That is accepted only when the environment
    // asked for a driver by name.
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        error = kNoDisplay;
        Close();
        return false;
    }
    width_ = options.width;
    height_ = options.height;
    // Size to return to when full screen ends; PrepareFullscreen refreshes it on the way in.
    windowedSize_ = {width_, height_};
    // SDL reads this hint when a texture is created, so it has to come before the picture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width_,
                               height_, flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    if (!options.software) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (options.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
        renderer_ = SDL_CreateRenderer(window_, -1, rflags);
    }
    // Reached with no renderer either because software was asked for or because the accelerated
    // one could not be created, so a machine without usable acceleration still gets a window.
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        Close();
        return false;
    }
    picture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!picture_) {
        error = std::string("cannot create the picture: ") + SDL_GetError();
        Close();
        return false;
    }
    // Missing text support does not fail Open: the font cache then gets no renderer, measures by
    // approximation and hands out no textures.
    if (TTF_Init() == 0)
        ttfStarted_ = true;
    else
        Log::Warning(std::string("text is not drawn: ") + TTF_GetError());
    fonts_ = std::make_unique<FontCache>(ttfStarted_ ? renderer_ : nullptr);
    painter_ = std::make_unique<Painter>(renderer_, *fonts_, PictureSize());
    // A new target texture has undefined content. Clearing it makes the picture black if it is
    // read or shown before the first frame.
    SDL_SetRenderTarget(renderer_, picture_);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    world_.Get<RenderSystem>();
    return true;
}

// Order matters: the painter was built on the font cache and the renderer, the cached textures
// belong to the renderer, and the fonts must be closed before TTF_Quit. Each handle is tested and
// reset, so Close works on a half-opened display and can be called again.
void Display::Close() {
    painter_.reset();
    // Replaced rather than reset, so that Fonts() still has a cache to refer to once the display
    // is closed.
    fonts_ = std::make_unique<FontCache>(nullptr);
    if (picture_) SDL_DestroyTexture(picture_);
    picture_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (ttfStarted_) TTF_Quit();
    ttfStarted_ = false;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

Rect Display::LetterboxRect() const {
    // While closed the window counts as being as large as the picture, so the rectangle is the
    // whole picture at scale 1.
    int ww = width_, wh = height_;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    return Fit(static_cast<float>(ww), static_cast<float>(wh), static_cast<float>(width_),
               static_cast<float>(height_));
}

Vec2 Display::WindowToPicture(Vec2 p) const {
    Rect r = LetterboxRect();
    // Undoes the letterbox offset and scale. With the picture at x = 230 and 540 wide, window x =
    // 500 becomes picture x = 270. Points on the bars are not clamped and give values outside the
    // picture.
    float x = r.width > 0 ? (p.x - r.x) / r.width * static_cast<float>(width_) : p.x;
    float yDown = r.height > 0 ? (p.y - r.y) / r.height * static_cast<float>(height_) : p.y;
    // Flips y: the top edge of the picture, yDown = 0, becomes height_.
    return {x, static_cast<float>(height_) - yDown};
}

void Display::BeginFrame(Color clear) {
    if (!renderer_) return;
    // The picture stays the render target until EndFrame, so what is drawn in between lands in it
    // and not in the window.
    SDL_SetRenderTarget(renderer_, picture_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, clear.R8(), clear.G8(), clear.B8(), 255);
    SDL_RenderClear(renderer_);
}

void Display::EndFrame() {
    if (!renderer_) return;
    // Must come before the target changes, or what the painter still holds would be drawn into the
    // window instead of the picture.
    painter_->Flush();
    SDL_SetRenderTarget(renderer_, nullptr);
    // Clears the whole window to black, which is what shows as the bars around the picture.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // The picture size stands in if SDL cannot report the output size.
    int ow = width_, oh = height_;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    Rect r = Fit(static_cast<float>(ow), static_cast<float>(oh), static_cast<float>(width_),
                 static_cast<float>(height_));
    SDL_Rect dst{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                 static_cast<int>(std::lround(r.width)), static_cast<int>(std::lround(r.height))};
    SDL_RenderCopy(renderer_, picture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
    // Ages the text cache only after the copy, so a texture dropped here is no longer needed by
    // this frame.
    fonts_->EndFrame();
    ++framesShown_;
}

bool Display::ReadPicture(std::vector<uint8_t>& rgba, std::string& error) {
    if (!renderer_) {
        error = "the display is not open";
        return false;
    }
    rgba.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    // The current target is put back afterwards, so a read in the middle of a frame does not
    // divert the drawing that follows.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, picture_);
    int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width_ * 4);
    SDL_SetRenderTarget(renderer_, previous);
    if (rc != 0) {
        error = std::string("cannot read the picture: ") + SDL_GetError();
        return false;
    }
    return true;
}

// Copies the whole picture for a single pixel, so reading many is far cheaper through one
// ReadPicture.
Color Display::ReadPixel(int x, int y) {
    std::vector<uint8_t> rgba;
    std::string error;
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || !ReadPicture(rgba, error)) return Color::Clear();
    // Rows are stored top first while y counts up: in a picture 960 high, y = 0 is row 959.
    size_t i =
        (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    return Color::RGBA8(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
}

bool Display::NeedsWindow(const char* operation) const {
    if (window_) return true;
    // One flag serves all video operations, so only the first refused call is logged and names its
    // operation.
    if (!saidNoWindow_) {
        saidNoWindow_ = true;
        Log::Info(std::string("no window: ") + operation +
                  " and the other video settings change nothing while nothing is drawn");
    }
    return false;
}

std::vector<ScreenResolution> Display::Resolutions() const {
    std::vector<ScreenResolution> modes;
    if (!NeedsWindow("the screen's resolutions")) return modes;
    // SDL returns a negative index on failure; the first screen is used then.
    int screen = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    int count = SDL_GetNumDisplayModes(screen);
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        // A driver without real modes (off-screen) reports one of size 0 x 0.
        if (SDL_GetDisplayMode(screen, i, &mode) == 0 && mode.w > 0 && mode.h > 0)
            modes.push_back({mode.w, mode.h});
    }
    return modes;
}

ScreenResolution Display::CurrentResolution() const {
    int w = width_, h = height_;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

bool Display::IsFullscreen() const {
    // The desktop full screen flag contains this bit, so the test covers both kinds of full
    // screen.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

bool Display::SetFullscreen(bool on) {
    if (!NeedsWindow("full screen")) return false;
    // The screen keeps its mode: no flicker, and the letterbox fits the picture.
    if (!on) return !IsFullscreen() || LeaveFullscreen(windowedSize_);
    return PrepareFullscreen() && ApplyFullscreen(SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Display::ApplyFullscreen(uint32_t flags) {
    if (SDL_SetWindowFullscreen(window_, flags) != 0) {
        Log::Warning(std::string("cannot change full screen: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool Display::PrepareFullscreen() {
    // Already in full screen: returning here keeps windowedSize_ from being overwritten with the
    // screen's size.
    if (IsFullscreen()) return true;
    if (canGoFullscreen && !canGoFullscreen()) {
        // SDL would report the screen's size while the window keeps its own,
        // and the picture would be drawn mostly outside it.
        Log::Warning(
            "full screen is not available: no window manager runs on this screen; the game stays "
            "in its window");
        return false;
    }
    windowedSize_ = CurrentResolution();
    return true;
}

bool Display::LeaveFullscreen(ScreenResolution windowSize) {
    if (IsFullscreen() && !ApplyFullscreen(0)) return false;
    // Leaving full screen SDL keeps the screen's size as the window's until
    // something resizes the window; without a window manager nothing does.
    // Setting the size again makes what SDL reports the window's real size.
    if (windowSize.width > 0 && windowSize.height > 0)
        SDL_SetWindowSize(window_, windowSize.width, windowSize.height);
    return true;
}

bool Display::SetResolution(ScreenResolution resolution, bool fullscreen) {
    if (!NeedsWindow("the resolution")) return false;
    if (resolution.width <= 0 || resolution.height <= 0) return false;
    if (!fullscreen) {
        // Also the path for a plain resize, since LeaveFullscreen skips the mode change when the
        // window is not in full screen. The size is remembered only after success.
        if (!LeaveFullscreen(resolution)) return false;
        windowedSize_ = resolution;
        return true;
    }
    if (!PrepareFullscreen()) return false;
    // Full screen at a chosen size is a mode of the screen.
    SDL_DisplayMode wanted{};
    // Pixel format and refresh rate stay zero, which leaves their choice to SDL.
    wanted.w = resolution.width;
    wanted.h = resolution.height;
    SDL_DisplayMode closest{};
    int screen = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    // SDL returns null when no mode is large enough; the window's display mode is then left as it
    // was.
    if (SDL_GetClosestDisplayMode(screen, &wanted, &closest)) SDL_SetWindowDisplayMode(window_, &closest);
    SDL_SetWindowSize(window_, resolution.width, resolution.height);
    return ApplyFullscreen(SDL_WINDOW_FULLSCREEN);
}

// The index of a name is the value of its DrawQuality, so both lists must keep the same order.
const std::vector<std::string>& Display::QualityNames() {
    static const std::vector<std::string> names = {"Low", "Medium", "High"};
    return names;
}

bool Display::SetQuality(int level) {
    if (!NeedsWindow("the quality level")) return false;
    if (level < 0 || level >= static_cast<int>(QualityNames().size())) return false;
    quality_ = static_cast<DrawQuality>(level);
    if (picture_)
        SDL_SetTextureScaleMode(picture_,
                                quality_ == DrawQuality::High ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // Overrides an earlier SetSmoothEdges: the setting made last wins.
    if (painter_) painter_->smoothCircles = quality_ != DrawQuality::Low;
    return true;
}

bool Display::SetSmoothEdges(bool on) {
    if (!NeedsWindow("anti-aliasing")) return false;
    // Leaves quality_ alone, so Quality() goes on reporting the chosen level.
    if (painter_) painter_->smoothCircles = on;
    return true;
}

bool Display::SaveScreenshot(const std::string& path, std::string& error) {
    std::vector<uint8_t> rgba;
    if (!ReadPicture(rgba, error)) {
        error = "cannot save the screenshot " + path + ": " + error;
        return false;
    }
    // The surface borrows the memory of rgba instead of copying it, so rgba must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width_, height_, 32, width_ * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = "cannot save the screenshot " + path + ": " + SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(surface, path.c_str());
    // Freed before the result is tested, so both outcomes release it.
    SDL_FreeSurface(surface);
    if (rc != 0) {
        error = "cannot save the screenshot " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
