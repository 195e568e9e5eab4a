#pragma once

#include <span>
#include <string_view>

#include "engine/scene/Transform.h"

namespace engine {
class Camera;
class Component;
class SceneObject;
}  // namespace engine

namespace KivCore {

class TransformExtension {
public:
    // Parents each child to `transform`, keeping its world placement.
    static void AddChildren(engine::Transform& transform, std::span<engine::SceneObject* const> children);
    static void AddChildren(engine::Transform& transform, std::span<engine::Component* const> children);
    static void ResetLocal(engine::Transform& transform);
    // Moves every direct child to the world origin; with `recursive`, every
    // descendant too.
    static void ResetChildPositions(engine::Transform& transform, bool recursive);
    // An unknown layer name changes nothing.
    static void SetChildLayers(engine::Transform& transform, std::string_view layerName, bool recursive);
    // The transform's own object keeps its layer; an out-of-range layer changes nothing.
    static void SetChildLayersHelper(engine::Transform& transform, int layer, bool recursive);
    static void SetX(engine::Transform& transform, float value);
    static void SetY(engine::Transform& transform, float value);
    static void SetZ(engine::Transform& transform, float value);
    // 1 when the bottom middle of the screen is as near as or nearer than the
    // top middle (in the x-y plane), -1 when the top is nearer.
    static int CloserEdge(engine::Transform& transform, const engine::Camera& camera, int width, int height);
};

}  // namespace KivCore
