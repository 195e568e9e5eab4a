#include "game/content/SceneContent.h"

#include <memory>

#include "core/managers/KManagerBuilder.h"
#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "game/content/Content.h"
#include "game/content/CoreContent.h"
#include "game/content/GameSceneLinks.h"
#include "game/content/StageContent.h"
#include "game/hud/SaveProblemNotice.h"
#include "game/hud/SettingsHud.h"
#include "publisher/monetization/AdsManager.h"
#include "publisher/sdk/AdManager.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::World;

// Portrait view of the board with room above it for the shooters and the bar.
constexpr float kCameraHalfHeight = 7.4f;
// The width a 9:16 picture shows: the board and its walls stay whole on a
// taller phone, which sees more above and below instead.
constexpr float kCameraViewWidth = 2 * kCameraHalfHeight * 9 / 16;
constexpr engine::Vec3 kCameraPosition{0, 1.2f, -10};

// Content of other areas that the scene shows when it is registered.
constexpr const char* kOptionalHud[] = {"Stock HUD"};

using Catalog = std::shared_ptr<const KivCore::KManagersCatalog>;

void BuildGameScene(World& world, const Catalog& core, const Catalog& game) {
    world.BeginConstruction();
    SceneObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->GetTransform().SetPosition(kCameraPosition);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = kCameraHalfHeight;
    camera->minimumViewWidth = kCameraViewWidth;
    camera->background = engine::Color::FromHex(0x141833);

    world.Instantiate(kExpBarTemplate);
    for (const char* name : kOptionalHud)
        if (engine::Templates::Has(name)) world.Instantiate(name);
    // The settings gear; the panel saves the settings when it closes.
    SettingsHud::Build(world);
    SaveProblemNotice::Build(world);
    // The framework's ad countdown; the first one of the process stays for good.
    world.CreateObject("AdsManager")->AddComponent<KivExtras::MonetizationSystems::AdsManager>();
    // The publisher's ad routine: asks for the default interstitial every few
    // seconds (its timer decides whether one shows) and shows the banner. It
    // stays for the process; the one a reloaded scene brings removes itself.
    world.CreateObject("AdManager")->AddComponent<Corvane_SDK::AdManager>();

    // Made last, so that its managers find the scene's views when they wake.
    auto* builder = world.CreateObject("Managers")->AddComponent<KivCore::KManagerBuilder>();
    builder->coreManagersData = core;
    builder->localManagerCatalog = game;
    // The managers are built and awake; none has started, so none has used a link yet.
    builder->initFinishedEvent = [&world] { LinkGameSceneManagers(world); };
    world.EndConstruction();
}

}  // namespace

void RegisterSceneContent() {
    Catalog core = LoadManagersCatalog(kCoreManagersCatalog);
    Catalog game = LoadManagersCatalog(kGameManagersCatalog);
    CheckGameSceneLinks(*game, engine::AssetStore::PathOf(kGameManagersCatalog).string());
    engine::Scenes::Register(kGameScene, [core, game](World& world) { BuildGameScene(world, core, game); });
}

}  // namespace game
