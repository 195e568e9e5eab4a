/*
 * Turns shapes and text into indexed triangles held in parallel arrays, and hands them to SDL in
 * batches that share one texture. A drawing method calls Use first, then takes the current vertex
 * count as its base and adds vertices and indices from there. That order matters: Use may flush
 * and empty the arrays, which would make an earlier base wrong. Plain shapes use no texture, while
 * smooth circles and text tint one with the vertex colour. The last batch stays pending until
 * Flush is called.
 */
#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FontCache.h"

namespace engine {
namespace {

constexpr int kMaxDisc = 160;

// About 0.6 segments per pixel of radius plus ten, so a radius of 50 gives 40. The limits 12 and
// 96 must match the table in CirclePoints, which has no points outside them.
int CircleSegments(float radiusPixels) {
    return std::clamp(static_cast<int>(radiusPixels * 0.6f) + 10, 12, 96);
}

Vec2 Perp(Vec2 v) {
    return {-v.y, v.x};
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, FontCache& fonts, Vec2 pictureSize)
    : renderer_(renderer), fonts_(fonts), size_(pictureSize) {}

// The disc textures belong to this object, so it has to be destroyed before the SDL renderer,
// which frees its remaining textures when it goes.
Painter::~Painter() {
    for (SDL_Texture* t : discs_)
        if (t) SDL_DestroyTexture(t);
}

// Makes a diameter's texture on first use and keeps it. After one failure it returns null at once,
// so FillCircle falls back to polygons instead of retrying for each circle.
SDL_Texture* Painter::Disc(int diameter) {
    if (!renderer_ || discsFailed_) return nullptr;
    if (discs_.empty()) discs_.assign(kMaxDisc + 1, nullptr);
    int size = std::clamp(diameter, 1, kMaxDisc);
    if (discs_[size]) return discs_[size];
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        discsFailed_ = true;
        return nullptr;
    }
    float r = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < size; ++x) {
            // Distances run from texel centres, hence the half. With size 4, r is 2 and the texel
            // at x 1, y 0 lies 1.58 from the centre, giving coverage 0.42 and alpha 107.
            float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            // One texel of soft edge at the texture's own scale.
            float a = std::clamp(r - d, 0.0f, 1.0f);
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!t) {
        discsFailed_ = true;
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    discs_[size] = t;
    return t;
}

void Painter::Use(SDL_Texture* texture) {
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
}

// Flips y, since SDL counts from the top: in a picture 600 high, y 10 becomes 590. The three
// arrays must grow together, because the vertex count is taken from xy_ alone.
void Painter::PushVertex(Vec2 p, Color c, Vec2 uv) {
    xy_.push_back(p.x);
    xy_.push_back(size_.y - p.y);
    uv_.push_back(uv.x);
    uv_.push_back(uv.y);
    colors_.push_back(c.R8());
    colors_.push_back(c.G8());
    colors_.push_back(c.B8());
    colors_.push_back(c.A8());
}

// Without a renderer the batch is dropped, but the arrays are still cleared so they don't grow
// without end.
void Painter::Flush() {
    if (!indices_.empty() && renderer_) {
        SDL_RenderGeometryRaw(renderer_, texture_, xy_.data(), 2 * sizeof(float),
                              reinterpret_cast<const SDL_Color*>(colors_.data()), 4, uv_.data(),
                              2 * sizeof(float), static_cast<int>(xy_.size() / 2), indices_.data(),
                              static_cast<int>(indices_.size()), 4);
    }
    xy_.clear();
    uv_.clear();
    colors_.clear();
    indices_.clear();
}

// Builds a fan from the first point: four points give triangles 0-1-2 and 0-2-3. The fan matches
// the outline only because it is convex.
void Painter::FillConvex(std::span<const Vec2> points, Color color) {
    if (points.size() < 3 || color.a <= 0) return;
    Use(nullptr);
    int base = static_cast<int>(xy_.size() / 2);
    for (Vec2 p : points) PushVertex(p, color);
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void Painter::FillTriangles(std::span<const Vec2> points, std::span<const Color> colors) {
    if (points.size() < 3) return;
    Use(nullptr);
    int base = static_cast<int>(xy_.size() / 2);
    for (size_t i = 0; i < points.size(); ++i) {
        PushVertex(points[i], i < colors.size() ? colors[i] : Color::White());
        indices_.push_back(base + static_cast<int>(i));
    }
}

// Puts two vertices at each point, one on either side of the path, and joins neighbouring pairs
// with two triangles. A closed path gets one more segment, wrapping to the first pair.
void Painter::Stroke(std::span<const Vec2> points, float width, Color color, bool closed) {
    size_t n = points.size();
    if (n < 2 || width <= 0 || color.a <= 0) return;
    Use(nullptr);
    float half = width * 0.5f;
    auto normalOf = [&](size_t a, size_t b) { return Perp((points[b] - points[a]).Normalized()); };
    int base = static_cast<int>(xy_.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0;
        bool hasNext = closed || i + 1 < n;
        Vec2 nPrev = hasPrev ? normalOf((i + n - 1) % n, i) : Vec2{};
        Vec2 nNext = hasNext ? normalOf(i, (i + 1) % n) : Vec2{};
        if (!hasPrev) nPrev = nNext;
        if (!hasNext) nNext = nPrev;
        Vec2 m = (nPrev + nNext).Normalized();
        // If the path doubles back on itself the normals cancel and leave no mean direction, so
        // the next segment's normal stands in.
        if (m.SqrLength() < 1e-6f) m = nNext;
        // Mitre joins keep outlines closed; very sharp corners are capped.
        float len = half / std::max(Vec2::Dot(m, nNext), 0.3f);
        // Width 4 at a right angle gives 2 / 0.707, about 2.83 along the mean normal; the floor of
        // 0.3 limits it to 6.67.
        PushVertex(points[i] + m * len, color);
        PushVertex(points[i] - m * len, color);
    }
    size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        int a = base + static_cast<int>(2 * i), b = base + static_cast<int>(2 * ((i + 1) % n));
        indices_.insert(indices_.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
}

void Painter::FillRect(Rect r, Color color) {
    Vec2 pts[4] = {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
    FillConvex(pts, color);
}

void Painter::FillRoundedRect(Rect r, float radius, Color color) {
    if (radius <= 0.5f) return FillRect(r, color);
    RoundedRectPoints(r, radius, 1, scratch_);
    FillConvex(scratch_, color);
}

void Painter::StrokeRoundedRect(Rect r, float radius, float width, Color color) {
    RoundedRectPoints(r, radius, 1, scratch_);
    std::vector<Vec2> pts = scratch_;
    Stroke(pts, width, color, true);
}

void Painter::FillCircle(Vec2 center, float radius, Color color) {
    if (radius <= 0 || color.a <= 0) return;
    // A textured quad: smooth edges, and the software renderer turns it into
    // one blit instead of rasterising a fan of thin triangles.
    int diameter = static_cast<int>(std::lround(radius * 2));
    // A radius of 3.3 rounds to a 7-pixel disc; centred at (10.2, 20.4), its top-left corner lands
    // on (7, 24). Circles that round to zero or exceed kMaxDisc take the polygon path below.
    if (smoothCircles && diameter >= 1 && diameter <= kMaxDisc) {
        if (SDL_Texture* disc = Disc(diameter)) {
            Use(disc);
            float h = static_cast<float>(diameter) * 0.5f;
            // Whole-pixel corners keep the blit unscaled.
            Vec2 tl{std::round(center.x - h), std::round(center.y + h)};
            float d = static_cast<float>(diameter);
            int base = static_cast<int>(xy_.size() / 2);
            PushVertex(tl, color, {0, 0});
            PushVertex({tl.x + d, tl.y}, color, {1, 0});
            PushVertex({tl.x + d, tl.y - d}, color, {1, 1});
            PushVertex({tl.x, tl.y - d}, color, {0, 1});
            indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            return;
        }
    }
    CirclePoints(center, radius, scratch_);
    FillConvex(scratch_, color);
}

void Painter::StrokeCircle(Vec2 center, float radius, float width, Color color) {
    if (radius <= 0) return;
    CirclePoints(center, radius, scratch_);
    std::vector<Vec2> pts = scratch_;
    Stroke(pts, width, color, true);
}

// Casts a ray from the centre at each chosen angle, takes the farthest hit on the outline and
// fills a fan through those hits. A sweep of 360 or more fills the whole outline.
void Painter::FillConvexSector(std::span<const Vec2> outline, Vec2 center, float startDeg, float sweepDeg,
                               Color color) {
    if (outline.size() < 3 || sweepDeg == 0) return;
    if (std::fabs(sweepDeg) >= 360) return FillConvex(outline, color);
    float dir = sweepDeg > 0 ? 1.0f : -1.0f;
    float sweep = std::fabs(sweepDeg);
    // Sweep parameters to place boundary points at: regular steps plus every
    // outline corner inside the sweep, so corners are not cut.
    std::vector<float> params;
    int steps = std::max(4, static_cast<int>(sweep / 6));
    for (int i = 0; i <= steps; ++i)
        params.push_back(sweep * static_cast<float>(i) / static_cast<float>(steps));
    for (Vec2 v : outline) {
        Vec2 d = v - center;
        float a = std::atan2(d.y, d.x) * kRadToDeg;
        // Degrees travelled from the start in the sweep's direction. Starting at 90 and sweeping
        // -90, a corner at 45 gives 765 before fmod and 45 after, which is inside. The 720 keeps
        // fmod's argument from going negative for start angles within one turn.
        float s = std::fmod((a - startDeg) * dir + 720.0f, 360.0f);
        if (s > 0 && s < sweep) params.push_back(s);
    }
    // The fan needs its boundary points in sweep order, and corners were appended after the
    // regular steps.
    std::sort(params.begin(), params.end());
    std::vector<Vec2> pts;
    pts.reserve(params.size());
    for (float s : params) {
        float a = (startDeg + dir * s) * kDegToRad;
        Vec2 d{std::cos(a), std::sin(a)};
        float best = 0;
        for (size_t i = 0; i < outline.size(); ++i) {
            Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
            Vec2 e = q - p;
            float denom = Cross(d, e);
            if (std::fabs(denom) < 1e-9f) continue;
            Vec2 w = p - center;
            // t is the distance along the unit ray, u the position along the edge. The tolerance
            // on u keeps a ray through a corner from slipping between two edges.
            float t = Cross(w, e) / denom;
            float u = Cross(w, d) / denom;
            if (t > best && u >= -1e-4f && u <= 1 + 1e-4f) best = t;
        }
        pts.push_back(center + d * best);
    }
    Use(nullptr);
    int base = static_cast<int>(xy_.size() / 2);
    PushVertex(center, color);
    for (Vec2 p : pts) PushVertex(p, color);
    for (int i = 1; i < static_cast<int>(pts.size()); ++i)
        indices_.insert(indices_.end(), {base, base + i, base + i + 1});
}

void Painter::DrawText(std::string_view text, Vec2 topLeft, float pixelSize, bool bold, Color color) {
    if (text.empty() || color.a <= 0 || pixelSize < 1) return;
    TextTexture t = fonts_.Get(text, pixelSize, bold);
    if (!t.texture || t.drawnSize <= 0) return;
    // The texture may have been drawn at a nearby size, so the quad is scaled: one of 80 by 20
    // drawn at 16 becomes 75 by 18.75 for a pixelSize of 15.
    float k = pixelSize / t.drawnSize;
    float w = t.size.x * k, h = t.size.y * k;
    Use(t.texture);
    int base = static_cast<int>(xy_.size() / 2);
    PushVertex({topLeft.x, topLeft.y}, color, {0, 0});
    PushVertex({topLeft.x + w, topLeft.y}, color, {1, 0});
    PushVertex({topLeft.x + w, topLeft.y - h}, color, {1, 1});
    PushVertex({topLeft.x, topLeft.y - h}, color, {0, 1});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Painter::RoundedRectPoints(Rect r, float radius, float pixelScale, std::vector<Vec2>& out) {
    out.clear();
    // Rounding stops at half the shorter side: a 100 by 20 rectangle with radius 30 gets 10, and
    // its ends become half circles.
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    if (radius <= 0) {
        out = {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
        return;
    }
    int seg = std::clamp(static_cast<int>(radius * pixelScale * 0.35f), 3, 16);
    const Vec2 centers[4] = {{r.XMax() - radius, r.y + radius},
                             {r.XMax() - radius, r.YMax() - radius},
                             {r.x + radius, r.YMax() - radius},
                             {r.x + radius, r.y + radius}};
    // Counter-clockwise, starting at the bottom of the right edge.
    for (int c = 0; c < 4; ++c) {
        float a0 = -90.0f + 90.0f * static_cast<float>(c);
        for (int i = 0; i <= seg; ++i) {
            float a = (a0 + 90.0f * static_cast<float>(i) / static_cast<float>(seg)) * kDegToRad;
            out.push_back(centers[c] + Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
}

void Painter::CirclePoints(Vec2 center, float radius, std::vector<Vec2>& out) {
    // Unit circles by segment count, computed once: boards draw thousands of pegs a frame.
    static const std::vector<std::vector<Vec2>> unit = [] {
        std::vector<std::vector<Vec2>> table(97);
        for (int n = 12; n <= 96; ++n)
            for (int i = 0; i < n; ++i) {
                float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
                table[n].push_back({std::cos(a), std::sin(a)});
            }
        return table;
    }();
    out.clear();
    for (Vec2 u : unit[CircleSegments(radius)]) out.push_back(center + u * radius);
}

// Walks the edges, keeping points within the limit and adding one where an edge crosses it. Signed
// distances of -2 and 6 put the new point a quarter of the way from a to b. A point exactly on the
// limit is kept once, since a crossing needs strictly opposite signs.
void Painter::ClipConvex(std::vector<Vec2>& polygon, Vec2 normal, float limit) {
    std::vector<Vec2> out;
    size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = polygon[i], b = polygon[(i + 1) % n];
        float da = Vec2::Dot(a, normal) - limit, db = Vec2::Dot(b, normal) - limit;
        if (da <= 0) out.push_back(a);
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    polygon.swap(out);
}

}  // namespace engine
