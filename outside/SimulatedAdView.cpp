/*
 * Builds a full-screen ad with a countdown, and a separate bottom banner, from the engine's UI
 * objects. Build assembles the canvas and attaches the view; OnFrame then counts down and ends in
 * Close, which the X button calls too. The reward callback runs only on the countdown path, before
 * onClosed. Build leaves onReward and onClosed unset, so the caller assigns them on the returned
 * view. The banner has no view component: its caller gets the bare root object and decides when to
 * remove it.
 */
#include "outside/SimulatedAdView.h"

#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"

namespace outside {
namespace {

constexpr int kAdCanvasOrder = 30000;
// Below the store's review sheet (29990): the platform's sheet covers the
// whole app, banner included, so the banner must not hide its buttons.
constexpr int kBannerCanvasOrder = 29980;

engine::UiLabel* Text(engine::World& world, engine::SceneObject* parent, const std::string& text, float size,
                      engine::Vec2 anchor, engine::Vec2 box, engine::Vec2 position = {}) {
    engine::UiLabel* label = engine::UiText(world, parent, text, size, anchor, box, position);
    label->wrap = true;
    return label;
}

engine::SceneObject* Canvas(engine::World& world, const char* name, int order) {
    engine::SceneObject* root = world.CreateObject(name);
    // A scene change while the ad runs must not take the canvas away, or onClosed would not be
    // reached.
    root->SetSurvivesSceneLoads();
    auto* canvas = root->AddComponent<engine::UiCanvas>();
    canvas->sortOrder = order;
    return root;
}

}  // namespace

// Reads seconds once, so it must be set before this runs; Build assigns it between
// BeginConstruction and EndConstruction. A later change to seconds does not move the countdown.
void SimulatedAdView::OnCreate() {
    remaining_ = seconds;
    Refresh();
}

void SimulatedAdView::OnFrame() {
    if (finished_ || closed_) return;
    // Unscaled time keeps the countdown going while the game's time scale is 0.
    remaining_ -= GetWorld().GetTime().UnscaledDelta();
    if (remaining_ > 0) {
        Refresh();
        return;
    }
    // State is settled before the callbacks, so inside them Remaining() gives 0, not a small
    // negative, and Finished() is already true.
    remaining_ = 0;
    finished_ = true;
    if (rewarded && onReward) onReward();
    Close();
}

// The flag is set before onClosed, so a callback that calls Close again returns at once.
// Destroying the owner comes last, so the callback still finds the view in place.
void SimulatedAdView::Close() {
    if (closed_) return;
    closed_ = true;
    if (onClosed) onClosed();
    GetWorld().Destroy(&Owner());
}

void SimulatedAdView::Refresh() {
    if (!countdownLabel) return;
    // Rounded up, so the label never reads 0 while time is left: 4.2 shows 5 and 0.3 shows 1.
    int whole = static_cast<int>(std::ceil(remaining_));
    countdownLabel->SetText(rewarded ? "Reward in " + std::to_string(whole) + " s"
                                     : "Closes in " + std::to_string(whole) + " s");
}

SimulatedAdView* SimulatedAdView::Build(engine::World& world, bool rewarded, float seconds,
                                        const std::string& title) {
    world.BeginConstruction();
    engine::SceneObject* canvas = Canvas(world, "SimulatedAd", kAdCanvasOrder);
    engine::SceneObject* root = world.CreateObject("Backdrop", canvas);
    root->AddComponent<engine::UiRect>()->Stretch();
    // The backdrop takes every tap, so nothing of the game underneath is hit,
    // and is opaque, as a real ad covers the game.
    root->AddComponent<engine::UiImage>()->SetColor(engine::Color::FromHex(0x101522));
    Text(world, root, "AD", 160, {0.5f, 0.62f}, {900, 220})->bold = true;
    Text(world, root, title, 52, {0.5f, 0.52f}, {900, 160});
    engine::UiLabel* countdown = Text(world, root, "", 64, {0.5f, 0.42f}, {900, 120});
    countdown->SetColor(engine::Color::FromHex(0xffd23f));

    engine::SceneObject* close = engine::UiChild(world, root, "Close", {1, 1}, {150, 150}, {-110, -110});
    auto* plate = close->AddComponent<engine::UiImage>();
    plate->SetColor(engine::Color::FromHex(0xe0574f));
    // Half of the 150 side, which turns the square plate into a circle.
    plate->cornerRadius = 75;
    plate->outlineWidth = 6;
    plate->outlineColor = engine::Color::White();
    Text(world, close, "X", 80, {0.5f, 0.5f}, {150, 150})->bold = true;
    auto* button = close->AddComponent<engine::UiButton>();

    auto* view = canvas->AddComponent<SimulatedAdView>();
    view->rewarded = rewarded;
    view->seconds = seconds;
    view->countdownLabel = countdown;
    view->closeButton = button;
    // The listener holds a Ref, not the raw pointer, so a click that arrives after the view is
    // gone does nothing.
    engine::Ref<SimulatedAdView> ref = view;
    button->AddClickListener([ref] {
        if (ref) ref->Close();
    });
    world.EndConstruction();
    return view;
}

engine::SceneObject* SimulatedAdView::BuildBanner(engine::World& world, const std::string& text) {
    world.BeginConstruction();
    engine::SceneObject* root = Canvas(world, "SimulatedBanner", kBannerCanvasOrder);
    // A phone banner's height (50 points): it fits under the game's bottom
    // panel instead of covering its buttons.
    engine::SceneObject* strip = engine::UiChild(world, root, "Banner", {0.5f, 0}, {1080, 100}, {0, 0});
    // With the pivot and the anchor both at bottom centre and no offset, the strip's lower edge
    // lies on the canvas edge and it reaches 100 units up.
    strip->GetComponent<engine::UiRect>()->SetPivot({0.5f, 0});
    auto* image = strip->AddComponent<engine::UiImage>();
    image->SetColor(engine::Color::FromHex(0x2d6cdf));
    image->outlineWidth = 4;
    image->outlineColor = engine::Color::White();
    Text(world, strip, text, 40, {0.5f, 0.5f}, {1000, 90})->bold = true;
    world.EndConstruction();
    return root;
}

}  // namespace outside
