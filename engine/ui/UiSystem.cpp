/*
 * Turns the frame's pointer events into calls on UI controls. A press is hit-tested against the
 * canvases, the topmost graphic is traced up to its control, and that control and its canvas are
 * remembered until the release. Moves go to the remembered control wherever the pointer has got
 * to, and a release becomes a click when the topmost control under it is still the same one.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

UiSystem::UiSystem(World& world) : world_(world) {
    world_.Get<Input>();
}

std::vector<UiCanvas*> UiSystem::RootCanvases() const {
    std::vector<UiCanvas*> out;
    for (UiCanvas* c : world_.FindAll<UiCanvas>())
        if (c->Enabled() && c->IsRoot()) out.push_back(c);
    // Later in the list means drawn on top, and ties keep the order FindAll gave. World canvases
    // compare layer, then order, then z: with the first two equal, z 0 sorts before z -2, so the
    // canvas at -2 ends up on top.
    std::stable_sort(out.begin(), out.end(), [](const UiCanvas* a, const UiCanvas* b) {
        if (a->ScreenSpace() != b->ScreenSpace()) return !a->ScreenSpace();
        if (a->ScreenSpace()) return a->sortOrder < b->sortOrder;
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        if (a->order != b->order) return a->order < b->order;
        return a->GetTransform().Position().z > b->GetTransform().Position().z;
    });
    return out;
}

std::vector<UiHit> UiSystem::RaycastAll(Vec2 screenPoint) const {
    std::vector<UiHit> hits;
    std::vector<UiCanvas*> canvases = RootCanvases();
    // Canvases come in draw order and each one gathers its graphics in Walk order, so both are
    // read backwards to put the topmost first. Canvas A with a1, a2 and then canvas B with b1 give
    // b1, a2, a1.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        UiCanvas* canvas = *it;
        Vec2 p = canvas->ScreenToCanvas(screenPoint);
        std::vector<UiHit> inCanvas;
        canvas->Walk([&](const UiNode& node) {
            if (!node.blocksRaycasts || !node.rect.Contains(p)) return;
            for (auto& c : node.object->Components()) {
                if (c->IsDestroying() || !c->Enabled()) continue;
                if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && g->raycastTarget)
                    inCanvas.push_back({g, canvas, p});
            }
        });
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

bool UiSystem::IsOverUi(Vec2 screenPoint) const {
    return !RaycastAll(screenPoint).empty();
}

bool UiSystem::IsPointerOverUi() const {
    return IsOverUi(PointerPosition());
}

UiSelectable* UiSystem::TopmostSelectableAt(Vec2 screenPoint) const {
    std::vector<UiHit> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : SelectableFor(hits.front());
}

Vec2 UiSystem::PointerPosition() const {
    return world_.Get<Input>().PointerPosition();
}

SceneObject* UiSystem::HitObject(const UiHit& hit) {
    return &hit.graphic->Owner();
}

UiSelectable* UiSystem::SelectableFor(const UiHit& hit) const {
    // The climb ends past the canvas's own object, so a control above the canvas is not found. A
    // disabled control is skipped, but an enabled one that is not interactable is still returned,
    // which HandleDown needs to hold back the tap.
    SceneObject* stop = hit.canvas->Owner().Parent();
    for (SceneObject* o = HitObject(hit); o && o != stop; o = o->Parent())
        for (UiSelectable* s : o->GetComponents<UiSelectable>())
            if (s->Enabled()) return s;
    return nullptr;
}

void UiSystem::OnInput() {
    Input& input = world_.Get<Input>();
    for (const PointerEvent& e : input.FrameEvents()) {
        switch (e.type) {
            case PointerEvent::Type::Down:
                HandleDown(e.position);
                break;
            case PointerEvent::Type::Move:
                HandleMove(e.position);
                break;
            case PointerEvent::Type::Up:
                HandleUp(e.position);
                break;
        }
    }
}

void UiSystem::HandleDown(Vec2 screen) {
    std::vector<UiHit> hits = RaycastAll(screen);
    if (hits.empty()) return;
    // Marked before a control is looked for, so a plain panel without one consumes the press too.
    world_.Get<Input>().MarkPressConsumed();
    UiSelectable* s = SelectableFor(hits.front());
    // The topmost control takes the press even when it cannot react: a greyed
    // button must not let the tap fall through to what lies below it.
    if (!s || !s->IsInteractable()) return;
    pressed_ = s;
    pressedCanvas_ = hits.front().canvas;
    s->SetPressed(true);
    world_.Guard(*s, "OnPointerDown", [&] { s->OnPointerDown(hits.front().canvasPoint); });
}

void UiSystem::HandleMove(Vec2 screen) {
    UiSelectable* s = pressed_.Get();
    UiCanvas* canvas = pressedCanvas_.Get();
    if (!s || !canvas) return;
    Vec2 p = canvas->ScreenToCanvas(screen);
    world_.Guard(*s, "OnDrag", [&] { s->OnDrag(p); });
}

void UiSystem::HandleUp(Vec2 screen) {
    UiSelectable* s = pressed_.Get();
    UiCanvas* canvas = pressedCanvas_.Get();
    // Cleared before the callbacks run, so Pressed() is already null inside OnPointerUp and
    // OnClick.
    pressed_.Reset();
    pressedCanvas_.Reset();
    if (!s || !canvas) return;
    Vec2 p = canvas->ScreenToCanvas(screen);
    s->SetPressed(false);
    world_.Guard(*s, "OnPointerUp", [&] { s->OnPointerUp(p); });
    // Tested afresh because OnPointerUp may have changed what lies under the pointer.
    std::vector<UiHit> hits = RaycastAll(screen);
    if (!hits.empty() && SelectableFor(hits.front()) == s && s->IsInteractable())
        world_.Guard(*s, "OnClick", [&] { s->OnClick(); });
}

}  // namespace engine
