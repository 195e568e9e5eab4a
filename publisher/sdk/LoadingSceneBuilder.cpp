/*
 * Lays out the boot scene in code inside one construction bracket. It creates the long-lived
 * services first, then the loading screen, then the BootstrapManager that drives the screen, and
 * last the initializer chain. The parts are joined by plain member assignments, and the manager is
 * returned so that the caller can reach the running boot.
 */
#include "publisher/sdk/LoadingSceneBuilder.h"

#include "engine/scene/World.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "publisher/sdk/AnalyticsManager.h"
#include "publisher/sdk/BootstrapManager.h"
#include "publisher/sdk/CorvaneAppManager.h"
#include "publisher/sdk/CorvaneInitializer.h"
#include "publisher/sdk/ProgressionAnalyticsInitializer.h"
#include "publisher/sdk/RemoteConfigManager.h"

namespace Corvane_SDK {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::UiChild;
using engine::UiFill;
using engine::UiImage;
using engine::UiLabel;
using engine::UiRect;
using engine::UiText;
using engine::Vec2;

}  // namespace

BootstrapManager* LoadingSceneBuilder::Build(engine::World& world, const std::string& nextScene) {
    // Components are added first and get their references afterwards, so everything up to
    // EndConstruction belongs in the bracket; a component that started earlier would find its
    // fields still unset.
    world.BeginConstruction();
    // First, so that it is there before the first ad-load answer.
    SceneObject* services = world.CreateObject("CorvaneAppManager");
    // MediationHelper ties its delayed ad reloads to this component's Instance when there is one.
    services->AddComponent<CorvaneAppManager>();
    services->AddComponent<AnalyticsManager>();
    services->AddComponent<RemoteConfigManager>();

    SceneObject* canvasObject = world.CreateObject("LoadingCanvas");
    canvasObject->AddComponent<engine::UiCanvas>()->sortOrder = 100;
    SceneObject* root = world.CreateObject("Screen", canvasObject);
    root->AddComponent<UiRect>()->Stretch();
    UiFill(root, Color::FromHex(0x1b2140), 0, false);

    UiLabel* title = UiText(world, root, "PEGFALL", 150, {0.5f, 0.68f}, {1000, 220});
    title->bold = true;
    title->SetColor(Color::FromHex(0xffd23f));
    title->outlineColor = Color::FromHex(0x0b0f24);
    UiText(world, root, "merge  &  drop", 56, {0.5f, 0.6f}, {1000, 100})->SetColor(Color::FromHex(0x9fb4ff));

    SceneObject* track = UiChild(world, root, "LoadingSlider", {0.5f, 0.3f}, {820, 56});
    UiFill(track, Color::FromHex(0x0b0f24), 28, false)->outlineWidth = 4;
    // The image is the one UiFill has just put on the track, so this line has to follow that call.
    track->GetComponent<UiImage>()->outlineColor = Color::FromHex(0x9fb4ff);
    SceneObject* fill = world.CreateObject("Fill", track);
    auto* fillRect = fill->AddComponent<UiRect>();
    // An inset of 6 on each side leaves 808 by 44 for the fill inside the 820 by 56 track, so the
    // track shows as a rim.
    fillRect->Stretch(6, 6, 6, 6);
    UiFill(fill, Color::FromHex(0x4cc36b), 22, false);
    auto* slider = track->AddComponent<engine::UiSlider>();
    slider->fillRect = fillRect;
    // The bar only reports progress; the player must not be able to move it.
    slider->draggable = false;

    // Uses the track's anchor with an offset of 90, so the number keeps its distance from the bar
    // on any screen height.
    UiLabel* percent = UiText(world, root, "0%", 64, {0.5f, 0.3f}, {400, 90}, {0, 90});
    percent->bold = true;
    UiLabel* status = UiText(world, root, "", 34, {0.5f, 0.15f}, {860, 300});
    // Wrapped and fixed to the top left, so added lines grow downwards and the first ones stay in
    // place.
    status->wrap = true;
    status->hAlign = engine::HAlign::Left;
    status->vAlign = engine::VAlign::Top;
    status->SetColor(Color::FromHex(0xc8d0ee));

    SceneObject* boot = world.CreateObject("Bootstrap");
    auto* manager = boot->AddComponent<BootstrapManager>();
    // These are the same widgets built above; a replacement widget has to be assigned here too or
    // the manager goes on updating the old one.
    manager->loadingSlider = slider;
    manager->texts = status;
    manager->loadingText = percent;
    manager->nextScene = nextScene;

    SceneObject* initializer = world.CreateObject("CorvaneInitializer");
    // Added before CorvaneInitializer so that its pointer exists to be handed over on the next
    // line.
    auto* consent = initializer->AddComponent<ProgressionAnalyticsInitializer>();
    initializer->AddComponent<CorvaneInitializer>()->_progressionAnalyticsInitializer = consent;
    world.EndConstruction();
    return manager;
}

}  // namespace Corvane_SDK
