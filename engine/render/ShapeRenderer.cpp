/*
 * Builds a shape's outline from its local-space settings, places it in the world, projects it to
 * the screen and hands the points to the painter. The shape setters pick the kind, store the
 * fields that kind reads and return the object, so calls can be chained. Draw needs a camera and
 * sends plain round discs straight to the painter's circle fill; the other cases become a point
 * list that is filled, stroked or both.
 */
#include "engine/render/ShapeRenderer.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ShapeRenderer& ShapeRenderer::SetCircle(float r) {
    kind = ShapeKind::Circle;
    radius = r;
    return *this;
}

ShapeRenderer& ShapeRenderer::SetBox(Vec2 s) {
    kind = ShapeKind::Box;
    size = s;
    return *this;
}

ShapeRenderer& ShapeRenderer::SetRoundedBox(Vec2 s, float corner) {
    kind = ShapeKind::RoundedBox;
    size = s;
    cornerRadius = corner;
    return *this;
}

ShapeRenderer& ShapeRenderer::SetPolygon(std::vector<Vec2> pts) {
    kind = ShapeKind::Polygon;
    points = std::move(pts);
    return *this;
}

ShapeRenderer& ShapeRenderer::SetOutline(float width, Color color) {
    outlineWidth = width;
    outlineColor = color;
    return *this;
}

void ShapeRenderer::WorldOutline(std::vector<Vec2>& out, float pixelsPerUnit) const {
    out.clear();
    switch (kind) {
        case ShapeKind::Circle:
            Painter::CirclePoints({0, 0}, radius, out);
            break;
        case ShapeKind::Box:
        case ShapeKind::RoundedBox: {
            Rect r{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
            Painter::RoundedRectPoints(r, kind == ShapeKind::Box ? 0 : cornerRadius, pixelsPerUnit, out);
            break;
        }
        case ShapeKind::Polygon:
            out = points;
            break;
    }
    const Transform& t = GetTransform();
    Vec3 pos = t.Position();
    Vec3 scale = t.LossyScale();
    // The shape's axes as the camera sees them: a turn about an axis in the
    // board plane foreshortens the shape instead of being dropped.
    Quat rotation = t.Rotation();
    Vec3 ax = rotation * Vec3{scale.x, 0, 0};
    Vec3 ay = rotation * Vec3{0, scale.y, 0};
    // Both coordinates are computed from the old p before it is overwritten. With scale (2, 1) and
    // a quarter turn about z, ax is (0, 2) and ay is (-1, 0), so the corner (0.5, 0.5) lands at
    // (-0.5, 1) from the object's position.
    for (Vec2& p : out) p = {pos.x + p.x * ax.x + p.y * ay.x, pos.y + p.x * ax.y + p.y * ay.y};
}

void ShapeRenderer::Draw(DrawContext& context) {
    if (!context.camera) return;
    const Camera& cam = *context.camera;
    float ppu = cam.PixelsPerUnit();
    Vec3 scale = GetTransform().LossyScale();
    // One factor has to serve both axes, so the larger one wins: scale (2, 1) at 50 pixels per
    // unit gives 100. The absolute values keep it positive for mirrored objects.
    float pixelScale = ppu * std::max(std::fabs(scale.x), std::fabs(scale.y));
    Quat rotation = GetTransform().Rotation();
    // Round on screen: equal scales and no turn out of the board plane.
    bool round =
        std::fabs(scale.x - scale.y) <= 1e-4f && std::fabs(rotation.x) + std::fabs(rotation.y) <= 1e-4f;
    if (kind == ShapeKind::Circle && filled && outlineWidth <= 0 && round) {
        context.painter.FillCircle(cam.WorldToScreen(GetTransform().Position()).XY(), radius * pixelScale,
                                   color_);
        return;
    }
    std::vector<Vec2> pts;
    if (kind == ShapeKind::Circle) {
        // Segment count follows the size on screen, so small pegs stay cheap.
        Vec3 c = cam.WorldToScreen(GetTransform().Position());
        Painter::CirclePoints(c.XY(), radius * pixelScale, pts);
        if (!round) {
            std::vector<Vec2> world;
            WorldOutline(world, ppu);
            pts.clear();
            for (Vec2 p : world) pts.push_back(cam.WorldToScreen(Vec3(p)).XY());
        }
    } else {
        WorldOutline(pts, pixelScale);
        for (Vec2& p : pts) p = cam.WorldToScreen(Vec3(p)).XY();
    }
    // Fewer than three points enclose no area. A polygon without points also ends here, before the
    // division by the point count below.
    if (pts.size() < 3) return;
    if (filled) {
        if (kind == ShapeKind::Polygon) {
            // A fan from the centroid draws star-shaped polygons correctly, not only convex ones.
            Vec2 centroid;
            for (Vec2 p : pts) centroid += p;
            centroid = centroid / static_cast<float>(pts.size());
            std::vector<Vec2> tris;
            std::vector<Color> colors;
            for (size_t i = 0; i < pts.size(); ++i) {
                // The modulo closes the fan: with 5 points the last triangle joins point 4 to
                // point 0. Three colours go in per triangle, keeping both arrays the same length.
                tris.insert(tris.end(), {centroid, pts[i], pts[(i + 1) % pts.size()]});
                colors.insert(colors.end(), 3, color_);
            }
            context.painter.FillTriangles(tris, colors);
        } else {
            context.painter.FillConvex(pts, color_);
        }
    }
    if (outlineWidth > 0) {
        Color oc = outlineColor;
        // The outline fades with the shape: alpha 0.5 on both gives a rim of 0.25.
        oc.a *= color_.a;
        context.painter.Stroke(pts, outlineWidth * pixelScale, oc, true);
    }
}

}  // namespace engine
