#pragma once

#include <string>

#include "engine/math/Vec.h"

namespace engine {

class SceneObject;
class World;
class UiImage;
class UiLabel;

// Small builders for interface trees made in code, in canvas units.

// A child whose rect sits at an anchor of its parent, offset by position.
SceneObject* UiChild(World& world, SceneObject* parent, const char* name, Vec2 anchor, Vec2 size,
                     Vec2 position = {});

// A child whose rect covers its parent.
SceneObject* UiStretchedChild(World& world, SceneObject* parent, const char* name);

// A flat, optionally rounded picture on o.
UiImage* UiFill(SceneObject* o, Color color, float cornerRadius = 0, bool raycastTarget = true);

// A rounded picture with an outline on o.
UiImage* UiPlate(SceneObject* o, Color color, float cornerRadius, float outlineWidth, Color outlineColor);

// A "Text" child placed like UiChild, holding a label that lets taps through.
UiLabel* UiText(World& world, SceneObject* parent, const std::string& text, float size, Vec2 anchor, Vec2 box,
                Vec2 position = {});

// A bold outlined label on o that shrinks to fit its rect.
UiLabel* UiBoldLabel(SceneObject* o, const std::string& text, float size, Color outlineColor);

}  // namespace engine
