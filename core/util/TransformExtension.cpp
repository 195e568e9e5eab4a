/*
 * Helpers that rearrange a transform's children, set single coordinates and compare screen edges.
 * They keep no state and act directly on the transforms passed in. The child walks start below the
 * given transform, which itself stays unchanged, and recurse depth first when asked.
 */
#include "core/util/TransformExtension.h"

#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace KivCore {

using engine::Transform;
using engine::Vec3;

// Null entries are skipped, so a list with gaps can be passed as it is.
void TransformExtension::AddChildren(Transform& transform, std::span<engine::SceneObject* const> children) {
    for (engine::SceneObject* child : children)
        if (child) child->GetTransform().SetParent(&transform, true);
}

void TransformExtension::AddChildren(Transform& transform, std::span<engine::Component* const> children) {
    for (engine::Component* child : children)
        if (child) child->GetTransform().SetParent(&transform, true);
}

void TransformExtension::ResetLocal(Transform& transform) {
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalRotation(engine::Quat::Identity());
    transform.SetLocalScale({1, 1, 1});
}

// Each child is placed before its own children are visited. Moving a parent carries its
// descendants along, so the opposite order would pull them off the origin again.
void TransformExtension::ResetChildPositions(Transform& transform, bool recursive) {
    for (int i = 0; i < transform.ChildCount(); ++i) {
        Transform* child = transform.Child(i);
        child->SetPosition({0, 0, 0});
        if (recursive) ResetChildPositions(*child, true);
    }
}

// The name is looked up once here; the recursion then passes the number down.
void TransformExtension::SetChildLayers(Transform& transform, std::string_view layerName, bool recursive) {
    SetChildLayersHelper(transform, engine::Layers::FromName(layerName), recursive);
}

void TransformExtension::SetChildLayersHelper(Transform& transform, int layer, bool recursive) {
    // This range test is also what stops a layer name that was not found.
    if (layer < 0 || layer >= engine::kLayerCount) return;
    for (int i = 0; i < transform.ChildCount(); ++i) {
        Transform* child = transform.Child(i);
        child->Owner().layer = layer;
        if (recursive) SetChildLayersHelper(*child, layer, true);
    }
}

// Reads the world position, replaces one coordinate and writes it back, so the parent's placement
// does not matter; SetY and SetZ work alike.
void TransformExtension::SetX(Transform& transform, float value) {
    Vec3 p = transform.Position();
    transform.SetPosition({value, p.y, p.z});
}
void TransformExtension::SetY(Transform& transform, float value) {
    Vec3 p = transform.Position();
    transform.SetPosition({p.x, value, p.z});
}
void TransformExtension::SetZ(Transform& transform, float value) {
    Vec3 p = transform.Position();
    transform.SetPosition({p.x, p.y, value});
}

// Screen y runs from 0 at the bottom to `height` at the top. With the edges at world y -5 and 5
// and the transform between them at y 3, the distances are 8 and 2, so the result is -1. A tie
// gives 1.
int TransformExtension::CloserEdge(Transform& transform, const engine::Camera& camera, int width,
                                   int height) {
    auto middle = static_cast<float>(width / 2);
    Vec3 top = camera.ScreenToWorld({middle, static_cast<float>(height), 0});
    Vec3 bottom = camera.ScreenToWorld({middle, 0, 0});
    engine::Vec2 here = transform.Position().XY();
    float toBottom = (bottom.XY() - here).Length();
    float toTop = (top.XY() - here).Length();
    return toBottom <= toTop ? 1 : -1;
}

}  // namespace KivCore
