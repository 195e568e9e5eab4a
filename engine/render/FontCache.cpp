/*
 * Turns strings into textures and sizes with SDL_ttf and keeps the textures for reuse. Measure and
 * Get both round the wanted size to one of a few drawn sizes and take their font from Face, which
 * opens it on first use. Without a renderer or a font, Measure estimates from a width table and
 * Get returns an empty texture. EndFrame advances the frame counter by which unused textures are
 * dropped.
 */
#include "engine/render/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Rasterising every size a tween passes through would fill the cache, so texts
// are drawn at a few sizes and scaled to the exact one.
int DrawnSize(float pixelSize) {
    // The steps grow with the size: 1 up to 16, 2 up to 32, 4 up to 64, 8 above. So 33 gives (33 +
    // 2) / 4 * 4 = 32, and 70 gives 72.
    int s = static_cast<int>(std::lround(pixelSize));
    if (s > 64)
        s = (s + 4) / 8 * 8;
    else if (s > 32)
        s = (s + 2) / 4 * 4;
    else if (s > 16)
        s = (s + 1) / 2 * 2;
    return std::clamp(s, 4, 256);
}

// Advance widths in em, close to DejaVu Sans, for measuring without the font.
float Advance(unsigned char c) {
    if (c == ' ') return 0.318f;
    if (c == 'i' || c == 'l' || c == 'j' || c == '.' || c == ',' || c == ':' || c == ';' || c == '\'' ||
        c == '|' || c == '!')
        return 0.3f;
    if (c == 'f' || c == 't' || c == 'r' || c == '(' || c == ')' || c == '[' || c == ']' || c == '-')
        return 0.4f;
    if (c == 'm' || c == 'w') return 0.95f;
    if (c == 'M' || c == 'W') return 0.95f;
    if (c >= '0' && c <= '9') return 0.636f;
    if (c >= 'A' && c <= 'Z') return 0.7f;
    if (c >= 0x80 && c < 0xC0) return 0.0f;  // UTF-8 continuation byte
    // The lead byte of a multi-byte character ends up here, so the whole character counts once as
    // 0.6.
    return 0.6f;
}

// Frames a texture may go unused. The sweep runs every 60 frames, so it is dropped 181 to 240
// frames after its last use.
constexpr int kKeepFrames = 180;

}  // namespace

struct FontCache::Impl {
    SDL_Renderer* renderer = nullptr;
    std::map<std::pair<bool, int>, TTF_Font*> faces;
    // Set by the first font that fails to open. It stops further attempts for every size and
    // weight, so the error is logged once.
    bool facesMissing = false;
    struct Entry {
        TextTexture tex;
        int64_t lastUsed = 0;
    };
    std::unordered_map<std::string, Entry> textures;
    int64_t frame = 0;

    TTF_Font* Face(bool bold, int size) {
        if (!renderer || facesMissing) return nullptr;
        auto key = std::make_pair(bold, size);
        auto it = faces.find(key);
        if (it != faces.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(bold ? kBoldPath : kRegularPath, size);
        if (!f) {
            facesMissing = true;
            Log::Error(std::string("cannot open the DejaVu font: ") + TTF_GetError());
            return nullptr;
        }
        faces[key] = f;
        return f;
    }

    // Needs the renderer and SDL_ttf still running, which is why Display replaces its cache before
    // it shuts them down.
    ~Impl() {
        for (auto& [k, e] : textures)
            if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
        for (auto& [k, f] : faces) TTF_CloseFont(f);
    }
};

FontCache::FontCache(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
    impl_->renderer = renderer;
}
FontCache::~FontCache() = default;

bool FontCache::HasFaces() const {
    // Fonts open on demand, so this stays true until an attempt has failed.
    return impl_->renderer && !impl_->facesMissing;
}

// "Hi" at 20 pixels is (0.7 + 0.3) * 20 = 20 wide, or 22 in bold.
Vec2 FontCache::Approximate(std::string_view text, float pixelSize, bool bold) {
    float w = 0;
    for (char c : text) w += Advance(static_cast<unsigned char>(c));
    if (bold) w *= 1.1f;
    return {w * pixelSize, pixelSize * kLineHeight};
}

Vec2 FontCache::Measure(std::string_view text, float pixelSize, bool bold) const {
    if (pixelSize <= 0) return {};
    int drawn = DrawnSize(pixelSize);
    TTF_Font* face = impl_->Face(bold, drawn);
    if (!face) return Approximate(text, pixelSize, bold);
    // Empty text has no width but keeps the height of a line.
    if (text.empty()) return {0, LineHeight(pixelSize)};
    int w = 0, h = 0;
    std::string s(text);
    if (TTF_SizeUTF8(face, s.c_str(), &w, &h) != 0) return Approximate(text, pixelSize, bold);
    // Scales from the drawn size to the exact one: text at 33 pixels is measured at 32 and
    // multiplied by 33 / 32.
    float k = pixelSize / static_cast<float>(drawn);
    return {static_cast<float>(w) * k, static_cast<float>(TTF_FontHeight(face)) * k};
}

// The cache keeps ownership of the texture. The caller may use it until a sweep in EndFrame or the
// end of the cache destroys it.
TextTexture FontCache::Get(std::string_view text, float pixelSize, bool bold) {
    if (text.empty() || pixelSize <= 0) return {};
    int drawn = DrawnSize(pixelSize);
    std::string key;
    key.reserve(text.size() + 8);
    // Weight, drawn size and text make the key, such as "r32:Score". Sizes that round to the same
    // drawn size share one texture.
    key += bold ? 'b' : 'r';
    key += std::to_string(drawn);
    key += ':';
    key += text;
    auto it = impl_->textures.find(key);
    if (it != impl_->textures.end()) {
        it->second.lastUsed = impl_->frame;
        return it->second.tex;
    }
    TTF_Font* face = impl_->Face(bold, drawn);
    TextTexture out;
    if (face) {
        std::string s(text);
        // White can be tinted to any colour when drawn, so the key holds no colour.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(face, s.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface) {
            out.texture = SDL_CreateTextureFromSurface(impl_->renderer, surface);
            // Pixels at the drawn size, not at the requested one; drawnSize lets the caller work
            // out the scale.
            out.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
            out.drawnSize = static_cast<float>(drawn);
            SDL_FreeSurface(surface);
            if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Failures are cached too, so a text that cannot be drawn is not retried every frame.
    impl_->textures[key] = {out, impl_->frame};
    return out;
}

void FontCache::EndFrame() {
    ++impl_->frame;
    if (impl_->frame % 60 != 0) return;
    for (auto it = impl_->textures.begin(); it != impl_->textures.end();) {
        if (impl_->frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.tex.texture) SDL_DestroyTexture(it->second.tex.texture);
            // erase returns the next entry, which keeps the loop valid while it removes.
            it = impl_->textures.erase(it);
        } else {
            ++it;
        }
    }
}

size_t FontCache::CachedTextures() const {
    return impl_->textures.size();
}

}  // namespace engine
