#pragma once

#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/Renderer.h"

namespace engine {

enum class ShapeKind { Circle, Box, RoundedBox, Polygon };

// A filled and/or outlined shape in the object's local space (units are world
// units before the transform's scale). Rotation about z is honoured.
class ShapeRenderer : public Renderer {
public:
    ShapeKind kind = ShapeKind::Circle;
    float radius = 0.5f;        // circle
    Vec2 size{1, 1};            // box, rounded box
    float cornerRadius = 0.1f;  // rounded box
    std::vector<Vec2> points;   // polygon, convex or not (drawn as a fan from the centroid)
    bool filled = true;
    float outlineWidth = 0;  // world units; 0 = no outline
    Color outlineColor = Color::Black();

    ShapeRenderer& SetCircle(float r);
    ShapeRenderer& SetBox(Vec2 s);
    ShapeRenderer& SetRoundedBox(Vec2 s, float corner);
    ShapeRenderer& SetPolygon(std::vector<Vec2> pts);
    ShapeRenderer& SetOutline(float width, Color color);
    void SetOutlineColor(Color c) { outlineColor = c; }

    // The outline in world coordinates (what is drawn).
    void WorldOutline(std::vector<Vec2>& out, float pixelsPerUnit) const;
    void Draw(DrawContext& context) override;
};

}  // namespace engine
