/*
 * Assembles interface objects from components in code. UiChild and UiStretchedChild create an
 * object with a UiRect, and the remaining functions put a picture or label on an object and return
 * that component for further changes.
 */
#include "engine/ui/UiBuild.h"

#include "engine/scene/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"

namespace engine {

SceneObject* UiChild(World& world, SceneObject* parent, const char* name, Vec2 anchor, Vec2 size,
                     Vec2 position) {
    SceneObject* o = world.CreateObject(name, parent);
    o->AddComponent<UiRect>()->Place(anchor, size, position);
    return o;
}

SceneObject* UiStretchedChild(World& world, SceneObject* parent, const char* name) {
    SceneObject* o = world.CreateObject(name, parent);
    o->AddComponent<UiRect>()->Stretch();
    return o;
}

UiImage* UiFill(SceneObject* o, Color color, float cornerRadius, bool raycastTarget) {
    // Adds a new image on each call rather than looking for an existing one, so call it once per
    // object.
    auto* image = o->AddComponent<UiImage>();
    image->SetColor(color);
    image->cornerRadius = cornerRadius;
    image->raycastTarget = raycastTarget;
    return image;
}

UiImage* UiPlate(SceneObject* o, Color color, float cornerRadius, float outlineWidth, Color outlineColor) {
    // The raycast argument is left at its default of true, so a plate catches taps.
    UiImage* image = UiFill(o, color, cornerRadius);
    image->outlineWidth = outlineWidth;
    image->outlineColor = outlineColor;
    return image;
}

UiLabel* UiText(World& world, SceneObject* parent, const std::string& text, float size, Vec2 anchor, Vec2 box,
                Vec2 position) {
    // The label lives on a new child, so the parent can carry its own picture.
    auto* label = UiChild(world, parent, "Text", anchor, box, position)->AddComponent<UiLabel>();
    label->fontSize = size;
    // Otherwise the text could take taps meant for a button beneath it.
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

UiLabel* UiBoldLabel(SceneObject* o, const std::string& text, float size, Color outlineColor) {
    // The label goes on o itself, so o needs a rect of suitable size for autoSize to fit the text
    // into.
    auto* label = o->AddComponent<UiLabel>();
    label->SetText(text);
    label->fontSize = size;
    label->bold = true;
    label->autoSize = true;
    label->outlineColor = outlineColor;
    return label;
}

}  // namespace engine
