#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Vec.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct TextTexture {
    SDL_Texture* texture = nullptr;
    Vec2 size;  // pixels at the size it was drawn at
    float drawnSize = 0;
};

// The DejaVu faces and the textures of the texts drawn with them. Without a
// renderer (headless) it only measures, with a width table close to DejaVu
// Sans, so layout and hit testing stay meaningful without SDL.
class FontCache {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // A null renderer measures by approximation and draws nothing.
    explicit FontCache(SDL_Renderer* renderer);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    bool HasFaces() const;
    // Width and line height of one line of text.
    Vec2 Measure(std::string_view text, float pixelSize, bool bold) const;
    float LineHeight(float pixelSize) const { return pixelSize * kLineHeight; }
    // White text drawn at a size near pixelSize; null texture when it cannot be drawn.
    TextTexture Get(std::string_view text, float pixelSize, bool bold);
    // Drops textures unused for a while; called once per drawn frame.
    void EndFrame();
    size_t CachedTextures() const;

    static Vec2 Approximate(std::string_view text, float pixelSize, bool bold);
    static constexpr float kLineHeight = 1.164f;  // DejaVu ascent + descent, in em

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
