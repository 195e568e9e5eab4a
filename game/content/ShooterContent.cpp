/*
 * Registers the templates for the shooter grid, the upgrade panel, the merge popup, the shooter
 * manager and the drag manager. The assets are loaded first, and the builders and the manager then
 * hold on to the loaded objects by reference or pointer. Building the shooter manager also brings
 * in the grid and the panel where the world has none, so a scene need only place the manager. The
 * merge popup is made from the services' popup frame, whose template must be registered by the
 * time the popup is built.
 */
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/physics/Layers.h"
#include "engine/scene/World.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "game/content/BoosterContent.h"
#include "game/content/Content.h"
#include "gameplay/drag/DragManager.h"
#include "gameplay/gifts/ShooterRewardController.h"
#include "gameplay/shooters/MergePopup.h"
#include "gameplay/shooters/ShooterCatalog.h"
#include "gameplay/shooters/ShooterManager.h"
#include "gameplay/shooters/ShooterPieces.h"
#include "gameplay/shooters/ShooterSpawner.h"
#include "gameplay/upgrades/ShooterPanel.h"
#include "gameplay/upgrades/ShooterUpgradeCatalog.h"
#include "gameplay/upgrades/UpgradePanelPieces.h"
#include "services/popups/PopupDisplay.h"
#include "services/popups/PopupTemplates.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::World;

// This name and the next are both template keys and the names of the objects built.
constexpr const char* kShooterManager = "ShooterManager";
constexpr const char* kDragManager = "DragManager";
constexpr const char* kGridTemplate = "Shooter Grid";
constexpr const char* kPanelTemplate = "Upgrade Panel";
constexpr const char* kMergePopupTemplate = "Merge Popup";
constexpr const char* kMergePopupAsset = "MergePopupData";
const Color kInk = Color::FromHex(0x101326);

// The text fills its parent, so the parent's size decides where it wraps or shrinks; a caller that
// wants a margin stretches the text's owner again.
engine::UiLabel* Label(World& world, SceneObject* parent, const std::string& text, float size) {
    return engine::UiBoldLabel(engine::UiStretchedChild(world, parent, "Text"), text, size, kInk);
}

// On the services' popup frame: the offered turret, its level and the claim button.
SceneObject* MakeMergePopup(World& world, SceneObject* parent) {
    using KivExtras::PopupTemplates;
    SceneObject* root = world.Instantiate(PopupTemplates::kPopupFrame, parent);
    if (!root) return nullptr;
    // The instance would otherwise keep the frame's name.
    root->SetName(kMergePopupTemplate);
    auto* popup = root->AddComponent<Project::MergePopup>();
    popup->pop = root->GetComponent<KivExtras::PopupDisplay>();
    SceneObject* panel = root->FindChild(PopupTemplates::kPanel);
    SceneObject* content = panel ? panel->FindChild(PopupTemplates::kContent) : nullptr;
    // Without a content area the popup is returned with its picture, level text and claim button
    // unset.
    if (!content) return root;
    // The panel needs no check here: the content was found through it.
    if (SceneObject* title = panel->FindChild(PopupTemplates::kTitle))
        if (auto* label = title->GetComponent<engine::UiLabel>()) label->SetText("Great Merge!");
    // The picture, then the level line below it with a gap: placed by their tops.
    SceneObject* picture = engine::UiChild(world, content, "Turret", {0.5f, 1}, {260, 260}, {0, -50});
    auto* image = picture->AddComponent<engine::UiImage>();
    image->raycastTarget = false;
    // The picture ends 310 below the content's top and the level line starts at 340, a gap of 30.
    popup->turretImage = image;
    popup->levelText = Label(world, engine::UiChild(world, content, "Level", {0.5f, 1}, {700, 80}, {0, -340}),
                             "Get a Level #level shooter", 50);
    // Placed from the middle of the 760 high content: it covers 465 to 595 below the top, while
    // the level line ends at 420.
    SceneObject* claim = engine::UiChild(world, content, "Claim", {0.5f, 0.5f}, {560, 130}, {0, -150});
    engine::UiPlate(claim, Color::FromHex(0x8E24AA), 40, 5, kInk);
    Label(world, claim, "Claim  (ad)", 48)->Owner().GetComponent<engine::UiRect>()->Stretch(36, 16, 36, 16);
    popup->claimButton = claim->AddComponent<engine::UiButton>();
    return root;
}

// The grid and the panel come with the shooter manager; the Game Scene links
// them to the stage manager (GameSceneLinks).
void SetUpShooterManager(World& world, SceneObject& object, Project::ShooterManager& manager) {
    // Layers belong to the world, so they are set up here for each one, ahead of the grid made
    // below.
    Project::ShooterPieces::SetUpLayers(world);
    manager.shooterCatalog = &Project::ShooterCatalog::Load();
    manager.mergedPopup = &engine::AssetStore::Load<KivExtras::PopupDataDisplay>(kMergePopupAsset);
    // The grid and the panel go beside the manager, under its parent, and only if the world has
    // none yet, so one placed by the scene is not doubled.
    if (!world.FindFirst<Project::ShooterSpawner>(true)) world.Instantiate(kGridTemplate, object.Parent());
    if (!world.FindFirst<Project::ShooterPanel>(true)) world.Instantiate(kPanelTemplate, object.Parent());
    // The gift controller is optional: when its template is not registered, the manager's pointer
    // is left as it was. It becomes a child of the manager.
    if (engine::Templates::Has(kShooterRewardControllerTemplate))
        if (SceneObject* gifts = world.Instantiate(kShooterRewardControllerTemplate, &object))
            manager.rewardController = gifts->GetComponent<Project::ShooterRewardController>();
}

}  // namespace

void RegisterShooterContent() {
    // Read now, so a bad asset stops the start rather than the game scene.
    Project::ShooterCatalog::Load();
    engine::AssetStore::Load<KivExtras::PopupDataDisplay>(kMergePopupAsset);
    Project::ShooterPieces::RegisterTemplates();
    // The panel's builder below keeps a reference to this loaded catalog, so it must not become a
    // local copy.
    const Project::ShooterUpgradeCatalog& tables = Project::ShooterUpgradeCatalog::Load();
    // The maker returns a component, while a template has to return the root object, hence the
    // step to its owner.
    engine::Templates::Register(kGridTemplate, [](World& world, SceneObject* parent) {
        return &Project::ShooterPieces::MakeGrid(world, parent)->Owner();
    });
    engine::Templates::Register(kPanelTemplate, [&tables](World& world, SceneObject* parent) {
        return &Project::UpgradePanelPieces::MakeUpgradePanel(world, parent, tables)->Owner();
    });
    engine::Templates::Register(kMergePopupTemplate, MakeMergePopup);
    engine::Templates::Register(kShooterManager, [](World& world, SceneObject* parent) {
        SceneObject* object = world.CreateObject(kShooterManager, parent);
        // The object already has its parent at this point, and it needs one, because the setup
        // puts the grid and the panel under that parent.
        SetUpShooterManager(world, *object, *object->AddComponent<Project::ShooterManager>());
        return object;
    });
    engine::Templates::Register(kDragManager, [](World& world, SceneObject* parent) {
        SceneObject* object = world.CreateObject(kDragManager, parent);
        auto* drag = object->AddComponent<Project::DragManager>();
        // The field takes a bit mask, not a layer number; only the shooter layer's bit is set, so
        // dragging looks at nothing else.
        drag->dragLayer = engine::LayerBit(Project::ShooterPieces::kShooterLayer);
        return object;
    });
}

}  // namespace game
