/*
 * Draws the three currency pictures from filled circles and convex shapes, and files each drawing
 * function under its currency's name. Each picture is sized from the rectangle it is given and
 * paints its layers from back to front, with every colour multiplied by the caller's tint.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Icons.h"
#include "engine/render/Painter.h"
#include "game/content/Content.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

// The shorter side sets the size, so the coin stays round: a 100 by 60 rectangle gives radius 30,
// with an inner disc of 25.2 and a highlight of 8.4.
void DrawCoin(engine::Painter& p, engine::Rect r, Color tint) {
    Vec2 c = r.Center();
    float radius = std::min(r.width, r.height) * 0.5f;
    p.FillCircle(c, radius, Color::FromHex(0xb9801f) * tint);
    p.FillCircle(c, radius * 0.84f, Color::FromHex(0xf7c843) * tint);
    p.FillCircle(c + Vec2{-radius * 0.22f, radius * 0.22f}, radius * 0.28f, Color::FromHex(0xfde58a) * tint);
}

void DrawGem(engine::Painter& p, engine::Rect r, Color tint) {
    Vec2 c = r.Center();
    float hw = r.width * 0.42f, hh = r.height * 0.5f;
    Vec2 outer[4] = {{c.x, c.y + hh}, {c.x - hw, c.y}, {c.x, c.y - hh}, {c.x + hw, c.y}};
    p.FillConvex(outer, Color::FromHex(0x1f6fd1) * tint);
    Vec2 inner[4] = {
        {c.x, c.y + hh * 0.7f}, {c.x - hw * 0.7f, c.y}, {c.x, c.y - hh * 0.7f}, {c.x + hw * 0.7f, c.y}};
    p.FillConvex(inner, Color::FromHex(0x4fb3ff) * tint);
    // Shares two corners with the inner diamond, and its third lies inside it, so the shine never
    // spills over the edge.
    Vec2 shine[3] = {{c.x, c.y + hh * 0.7f}, {c.x - hw * 0.7f, c.y}, {c.x - hw * 0.15f, c.y + hh * 0.1f}};
    p.FillConvex(shine, Color::FromHex(0xbfe6ff) * tint);
}

// Empties out first, so one vector can serve several calls.
void Hexagon(Vec2 c, float radius, std::vector<Vec2>& out) {
    out.clear();
    for (int i = 0; i < 6; ++i) {
        // Corners run from 90 degrees in steps of 60 up to 390, which puts one corner straight
        // along the y axis from the centre.
        float a = (90.0f + 60.0f * static_cast<float>(i)) * engine::kDegToRad;
        out.push_back(c + Vec2{std::cos(a), std::sin(a)} * radius);
    }
}

void DrawEmerald(engine::Painter& p, engine::Rect r, Color tint) {
    Vec2 c = r.Center();
    float radius = std::min(r.width, r.height) * 0.5f;
    std::vector<Vec2> pts;
    Hexagon(c, radius, pts);
    p.FillConvex(pts, Color::FromHex(0x138a45) * tint);
    Hexagon(c, radius * 0.7f, pts);
    p.FillConvex(pts, Color::FromHex(0x2fd47a) * tint);
}

}  // namespace

void RegisterIconContent() {
    // The currencies' pictures, which texts name inline (<sprite name="coin">).
    engine::Icons::Register("coin", DrawCoin);
    engine::Icons::Register("gem", DrawGem);
    engine::Icons::Register("emerald", DrawEmerald);
}

}  // namespace game
