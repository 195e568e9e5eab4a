/*
 * Builds a rating panel over the dimmed game and reports the player's choice. The stars, "Not now"
 * and the backdrop all lead to Dismiss, which passes the star count to onDone and then destroys
 * the sheet. Build returns as soon as the objects exist and leaves onDone unset, so the caller
 * assigns it on the returned sheet before the player can answer. The star picture is drawn by code
 * and registered under a name that the star images then refer to.
 */
#include "outside/SimulatedReviewSheet.h"

#include <cmath>
#include <string>

#include "engine/render/Icons.h"
#include "engine/render/Painter.h"
#include "engine/scene/World.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"

namespace outside {
namespace {

constexpr int kSheetCanvasOrder = 29990;  // above the banner (29980), below full-screen ads (30000)
constexpr const char* kStarIcon = "SimulatedReviewStar";

// A five-pointed star: the inner pentagon and one triangle per point, each convex.
void RegisterStarIcon() {
    // The registration outlasts a single sheet, so later builds find the name and leave it alone.
    if (engine::Icons::Has(kStarIcon)) return;
    engine::Icons::Register(kStarIcon, [](engine::Painter& painter, engine::Rect r, engine::Color tint) {
        const engine::Vec2 c = r.Center();
        const float outer = std::min(r.width, r.height) * 0.5f;
        // Sets how deep the notches cut: in a 130 x 130 rect the tips lie 65 from the centre and
        // the notches 27.3.
        const float inner = outer * 0.42f;
        const float kPi = 3.14159265f;
        engine::Vec2 tips[5], notches[5];
        for (int i = 0; i < 5; ++i) {
            // Tips start at 90 degrees and follow every 72; each notch sits 36 degrees after its
            // tip. For i = 0 that gives a tip at 90 and a notch at 126.
            float a = kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
            float b = a + kPi / 5;
            tips[i] = {c.x + outer * std::cos(a), c.y + outer * std::sin(a)};
            notches[i] = {c.x + inner * std::cos(b), c.y + inner * std::sin(b)};
        }
        painter.FillConvex(notches, tint);
        for (int i = 0; i < 5; ++i) {
            // Adding 4 modulo 5 steps back one notch without a negative index. Tip 0 at 90 degrees
            // gets notch 4 at 54 and notch 0 at 126, its neighbours on both sides.
            const engine::Vec2 point[3] = {notches[(i + 4) % 5], tips[i], notches[i]};
            painter.FillConvex(point, tint);
        }
    });
}

engine::UiLabel* Text(engine::World& world, engine::SceneObject* parent, const std::string& text, float size,
                      engine::Vec2 anchor, engine::Vec2 box, engine::Vec2 position, engine::Color color) {
    engine::UiLabel* label = engine::UiText(world, parent, text, size, anchor, box, position);
    label->wrap = true;
    label->SetColor(color);
    return label;
}

}  // namespace

// Only the first call counts. The flag goes up before onDone, so a second tap or a call from
// inside the callback cannot report twice, and the sheet is destroyed only after the callback
// returns.
void SimulatedReviewSheet::Dismiss(int stars) {
    if (dismissed_) return;
    dismissed_ = true;
    if (onDone) onDone(stars);
    GetWorld().Destroy(&Owner());
}

SimulatedReviewSheet* SimulatedReviewSheet::Build(engine::World& world) {
    RegisterStarIcon();
    world.BeginConstruction();
    engine::SceneObject* root = world.CreateObject("SimulatedReviewSheet");
    root->SetSurvivesSceneLoads();
    root->AddComponent<engine::UiCanvas>()->sortOrder = kSheetCanvasOrder;
    auto* sheet = root->AddComponent<SimulatedReviewSheet>();
    engine::Ref<SimulatedReviewSheet> self = sheet;
    // Makes a click listener bound to one star count. It copies the Ref and the count, because the
    // listeners outlive this function's locals, and a click after the sheet is gone is ignored.
    auto dismiss = [self](int stars) {
        return [self, stars] {
            if (self) self->Dismiss(stars);
        };
    };

    // The dimmed game: it takes every tap, and a tap there closes the sheet.
    engine::SceneObject* backdrop = world.CreateObject("Backdrop", root);
    backdrop->AddComponent<engine::UiRect>()->Stretch();
    backdrop->AddComponent<engine::UiImage>()->SetColor(engine::Color::FromHex(0x000000, 0.55f));
    sheet->outsideButton = backdrop->AddComponent<engine::UiButton>();
    sheet->outsideButton->AddClickListener(dismiss(0));

    engine::SceneObject* panel = engine::UiChild(world, root, "Panel", {0.5f, 0}, {1000, 640}, {0, 30});
    panel->GetComponent<engine::UiRect>()->SetPivot({0.5f, 0});
    auto* plate = panel->AddComponent<engine::UiImage>();
    plate->SetColor(engine::Color::FromHex(0xf4f5fa));
    plate->cornerRadius = 40;
    // The panel itself is not "outside": a tap on it must not close the sheet.
    panel->AddComponent<engine::UiButton>();

    const engine::Color ink = engine::Color::FromHex(0x1d2333);
    Text(world, panel, "Enjoying Pegfall?", 58, {0.5f, 1}, {900, 90}, {0, -80}, ink)->bold = true;
    Text(world, panel, "Tap a star to rate it on the store.", 38, {0.5f, 1}, {900, 70}, {0, -165},
         engine::Color::FromHex(0x5a6275));
    for (int i = 0; i < 5; ++i) {
        // Centres lie 160 apart around the middle: -320, -160, 0, 160 and 320. Stars 130 wide
        // leave gaps of 30, and the row spans 770 of the panel's 1000.
        engine::SceneObject* star = engine::UiChild(world, panel, "Star", {0.5f, 1}, {130, 130},
                                                    {static_cast<float>(i - 2) * 160.0f, -280});
        auto* image = star->AddComponent<engine::UiImage>();
        image->SetSprite(kStarIcon);
        image->SetColor(engine::Color::FromHex(0xf5b301));
        auto* button = star->AddComponent<engine::UiButton>();
        // Index 0 means one star, since 0 is kept for closing without a rating.
        button->AddClickListener(dismiss(i + 1));
        sheet->starButtons.emplace_back(button);
    }
    engine::SceneObject* notNow = engine::UiChild(world, panel, "NotNow", {0.5f, 0}, {360, 100}, {0, 40});
    auto* notNowPlate = notNow->AddComponent<engine::UiImage>();
    notNowPlate->SetColor(engine::Color::FromHex(0xdde1ea));
    notNowPlate->cornerRadius = 50;
    Text(world, notNow, "Not now", 42, {0.5f, 0.5f}, {340, 90}, {}, engine::Color::FromHex(0x2d6cdf))->bold =
        true;
    sheet->notNowButton = notNow->AddComponent<engine::UiButton>();
    // Reports the same 0 as a tap on the backdrop, so onDone cannot tell the two apart.
    sheet->notNowButton->AddClickListener(dismiss(0));
    world.EndConstruction();
    return sheet;
}

}  // namespace outside
