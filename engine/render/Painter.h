#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/Rect.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FontCache;

// Immediate-mode drawing onto the picture, in picture pixels with the origin at
// the bottom-left (y up). Triangles are batched and sent to SDL in as few calls
// as the textures allow; Flush() sends what is pending.
class Painter {
public:
    Painter(SDL_Renderer* renderer, FontCache& fonts, Vec2 pictureSize);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Off: circles are filled polygons with hard edges, cheaper on a slow renderer.
    bool smoothCircles = true;

    Vec2 PictureSize() const { return size_; }
    FontCache& Fonts() { return fonts_; }

    // Convex outline, either winding.
    void FillConvex(std::span<const Vec2> points, Color color);
    // Triangle list (three points per triangle) with one colour per point.
    void FillTriangles(std::span<const Vec2> points, std::span<const Color> colors);
    void Stroke(std::span<const Vec2> points, float width, Color color, bool closed);
    void FillRect(Rect rect, Color color);
    void FillRoundedRect(Rect rect, float radius, Color color);
    void StrokeRoundedRect(Rect rect, float radius, float width, Color color);
    void FillCircle(Vec2 center, float radius, Color color);
    void StrokeCircle(Vec2 center, float radius, float width, Color color);
    // A convex outline revealed by a sweep about its centre: start angle in
    // degrees (0 = right, 90 = up), sweep in degrees, negative for clockwise.
    void FillConvexSector(std::span<const Vec2> outline, Vec2 center, float startDeg, float sweepDeg,
                          Color color);
    // One line of plain text; top-left corner of its line box at topLeft.
    void DrawText(std::string_view text, Vec2 topLeft, float pixelSize, bool bold, Color color);

    void Flush();

    // Outline of a rounded rectangle (counter-clockwise from the bottom-left corner).
    static void RoundedRectPoints(Rect rect, float radius, float pixelScale, std::vector<Vec2>& out);
    static void CirclePoints(Vec2 center, float radius, std::vector<Vec2>& out);
    // Keeps the part of a convex polygon where Dot(p, normal) <= limit.
    static void ClipConvex(std::vector<Vec2>& polygon, Vec2 normal, float limit);

private:
    SDL_Texture* Disc(int diameter);
    void Use(SDL_Texture* texture);
    void PushVertex(Vec2 p, Color c, Vec2 uv = {});

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    Vec2 size_;
    SDL_Texture* texture_ = nullptr;
    std::vector<float> xy_;
    std::vector<float> uv_;
    std::vector<uint8_t> colors_;  // SDL_Color bytes, four per vertex
    std::vector<int> indices_;
    std::vector<Vec2> scratch_;
    // Anti-aliased white discs by whole-pixel diameter: drawn unscaled, the
    // software renderer blits them without a stretch.
    std::vector<SDL_Texture*> discs_;
    bool discsFailed_ = false;
};

}  // namespace engine
