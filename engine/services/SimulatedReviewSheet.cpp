/*
 * Builds a modal rating sheet from scene objects and sends each tap that closes it through
 * Dismiss. Build registers the star icon, then creates the canvas, the backdrop, the panel and the
 * buttons, giving each closing button a listener that carries its star count. The first listener
 * to fire sets dismissed_, reports to onDone and destroys the whole object tree. Build leaves
 * onDone empty, so the caller sets it on the returned sheet before a tap can arrive.
 */
#include "engine/services/SimulatedReviewSheet.h"

#include <cmath>
#include <string>

#include "engine/render/Icons.h"
#include "engine/render/Painter.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

constexpr int kSheetCanvasOrder = 29990;  // below the simulated ads (30000)
constexpr const char* kStarIcon = "SimulatedReviewStar";

// A five-pointed star: the inner pentagon and one triangle per point, each convex.
void RegisterStarIcon() {
    // The icon is looked up by name, so a second sheet reuses the first registration.
    if (Icons::Has(kStarIcon)) return;
    Icons::Register(kStarIcon, [](Painter& painter, Rect r, Color tint) {
        const Vec2 c = r.Center();
        const float outer = std::min(r.width, r.height) * 0.5f;
        // The notches lie at 42% of the tip radius: a 130 by 130 rect gives outer 65 and inner
        // 27.3.
        const float inner = outer * 0.42f;
        const float kPi = 3.14159265f;
        Vec2 tips[5], notches[5];
        for (int i = 0; i < 5; ++i) {
            // Tip i stands at 90 + 72 * i degrees and notch i 36 degrees further on, so tip 0 is
            // at 90 and notch 0 at 126.
            float a = kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
            float b = a + kPi / 5;
            tips[i] = {c.x + outer * std::cos(a), c.y + outer * std::sin(a)};
            notches[i] = {c.x + inner * std::cos(b), c.y + inner * std::sin(b)};
        }
        painter.FillConvex(notches, tint);
        for (int i = 0; i < 5; ++i) {
            // Tip i lies between notches i - 1 and i. Adding 4 instead of subtracting 1 keeps the
            // index from going negative: i = 0 gives notch 4.
            const Vec2 point[3] = {notches[(i + 4) % 5], tips[i], notches[i]};
            painter.FillConvex(point, tint);
        }
    });
}

SceneObject* Element(World& world, SceneObject* parent, const char* name, Vec2 anchor, Vec2 size,
                     Vec2 position = {}) {
    SceneObject* o = world.CreateObject(name, parent);
    o->AddComponent<UiRect>()->Place(anchor, size, position);
    return o;
}

UiLabel* Text(World& world, SceneObject* parent, const std::string& text, float size, Vec2 anchor, Vec2 box,
              Vec2 position, Color color) {
    auto* label = Element(world, parent, "Text", anchor, box, position)->AddComponent<UiLabel>();
    label->fontSize = size;
    // Labels such as "Not now" lie over a button, so they must let the tap through to it.
    label->raycastTarget = false;
    label->wrap = true;
    label->SetText(text);
    label->SetColor(color);
    return label;
}

}  // namespace

void SimulatedReviewSheet::Dismiss(int stars) {
    // The flag is set before onDone runs, so a callback that calls Dismiss again returns here.
    // Destroy comes last because it takes this component's own object.
    if (dismissed_) return;
    dismissed_ = true;
    if (onDone) onDone(stars);
    GetWorld().Destroy(&Owner());
}

SimulatedReviewSheet* SimulatedReviewSheet::Build(World& world) {
    RegisterStarIcon();
    // Closed by EndConstruction just before the return; an early return added in between would
    // have to close it too.
    world.BeginConstruction();
    SceneObject* root = world.CreateObject("SimulatedReviewSheet");
    root->SetSurvivesSceneLoads();
    root->AddComponent<UiCanvas>()->sortOrder = kSheetCanvasOrder;
    auto* sheet = root->AddComponent<SimulatedReviewSheet>();
    // The listeners hold a Ref and test it, so one that fires after the sheet is gone does
    // nothing.
    Ref<SimulatedReviewSheet> self = sheet;
    // Makes listeners: dismiss(3) returns a function without arguments that calls Dismiss(3).
    auto dismiss = [self](int stars) {
        return [self, stars] {
            if (self) self->Dismiss(stars);
        };
    };

    // The dimmed game: it takes every tap, and a tap there closes the sheet.
    SceneObject* backdrop = world.CreateObject("Backdrop", root);
    backdrop->AddComponent<UiRect>()->Stretch();
    backdrop->AddComponent<UiImage>()->SetColor(Color::FromHex(0x000000, 0.55f));
    sheet->outsideButton = backdrop->AddComponent<UiButton>();
    sheet->outsideButton->AddClickListener(dismiss(0));

    // Anchor and pivot are both the bottom centre, so 30 is the gap below the panel and its height
    // extends upwards.
    SceneObject* panel = Element(world, root, "Panel", {0.5f, 0}, {1000, 640}, {0, 30});
    panel->GetComponent<UiRect>()->SetPivot({0.5f, 0});
    auto* plate = panel->AddComponent<UiImage>();
    plate->SetColor(Color::FromHex(0xf4f5fa));
    plate->cornerRadius = 40;
    // The panel itself is not "outside": a tap on it must not close the sheet.
    panel->AddComponent<UiButton>();

    const Color ink = Color::FromHex(0x1d2333);
    Text(world, panel, "Enjoying Pegfall?", 58, {0.5f, 1}, {900, 90}, {0, -80}, ink)->bold = true;
    Text(world, panel, "Tap a star to rate it on the store.", 38, {0.5f, 1}, {900, 70}, {0, -165},
         Color::FromHex(0x5a6275));
    for (int i = 0; i < 5; ++i) {
        // Offsets of -320, -160, 0, 160 and 320 centre the row and leave 30 units between stars
        // 130 wide.
        SceneObject* star =
            Element(world, panel, "Star", {0.5f, 1}, {130, 130}, {static_cast<float>(i - 2) * 160.0f, -280});
        auto* image = star->AddComponent<UiImage>();
        image->SetSprite(kStarIcon);
        image->SetColor(Color::FromHex(0xf5b301));
        auto* button = star->AddComponent<UiButton>();
        // Ratings start at 1, which keeps 0 free for closing without one.
        button->AddClickListener(dismiss(i + 1));
        sheet->starButtons.emplace_back(button);
    }
    SceneObject* notNow = Element(world, panel, "NotNow", {0.5f, 0}, {360, 100}, {0, 40});
    auto* notNowPlate = notNow->AddComponent<UiImage>();
    notNowPlate->SetColor(Color::FromHex(0xdde1ea));
    notNowPlate->cornerRadius = 50;
    Text(world, notNow, "Not now", 42, {0.5f, 0.5f}, {340, 90}, {}, Color::FromHex(0x2d6cdf))->bold = true;
    sheet->notNowButton = notNow->AddComponent<UiButton>();
    sheet->notNowButton->AddClickListener(dismiss(0));
    world.EndConstruction();
    return sheet;
}

}  // namespace engine
