/*
 * Turns the authored stage data into templates, one for each stage, and registers the stage
 * manager, the experience manager, the experience bar and the next stage popup beside them. The
 * data is checked in full at registration, where a bad entry is refused with its place in the
 * asset, so the builders that run later rely on it without checking again. Stage templates must be
 * registered before the stage lists are loaded, because the lists are checked against the
 * registered names. The builders keep references to the loaded catalogs, and do not copy them.
 */
#include "game/content/StageContent.h"

#include <set>
#include <string>
#include <vector>

#include "core/util/ColorExtension.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "game/content/BoosterContent.h"
#include "game/content/Content.h"
#include "gameplay/exp/ExpManager.h"
#include "gameplay/exp/ExpPanel.h"
#include "gameplay/exp/NextStagePopup.h"
#include "gameplay/plinko/BallCollectorController.h"
#include "gameplay/plinko/BoardLayout.h"
#include "gameplay/stage/StageBase.h"
#include "gameplay/stage/StageCatalog.h"
#include "gameplay/stage/StageManager.h"
#include "services/popups/PopupDisplay.h"
#include "services/popups/PopupTemplates.h"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using engine::World;
using KivCore::ColorExtension;

constexpr const char* kStageTemplatesAsset = "StageTemplates";
constexpr const char* kNextStagePopupAsset = "NextStagePopupData";
constexpr int kHudCanvasOrder = 90;  // below the currency counters
constexpr Color kInk = Color::FromHex(0x1A1A2E);

// Used only as the source of the defaults below.
const Project::BoardLayout kBoard{};

// One stage layout as authored: its requirement, its board and its colours.
struct StageTemplateData {
    // The stage's template key and the name of its root object; the stage lists refer to it.
    std::string name;
    // The default is not a usable value: LoadStageTemplates refuses 0, so each stage has to state
    // its own.
    int64_t requiredExp = 0;
    // A board member left out of the asset keeps the board's own default.
    int rows = kBoard.rows;
    int columns = kBoard.columns;
    float spacingX = kBoard.spacingX;
    float spacingY = kBoard.spacingY;
    float topY = kBoard.topY;
    float pegRadius = kBoard.pegRadius;
    // Unlike the members above, this takes no default from the board; an asset without it leaves
    // the list empty, and the layout's Validate judges the result.
    std::vector<int> collectorMultipliers;
    // Colours stay text here. They are parsed once to check them and again each time the stage is
    // built.
    std::string backdropColor = "#23284A";
    std::string accentColor = "#5C6BC0";

    // Starts from a default layout and copies the authored members over it, so what is not copied,
    // such as collectorHeight, is the same for each stage. A new authored member has to be added
    // here as well as to the field list below, or it has no effect on the board.
    Project::BoardLayout Layout() const {
        Project::BoardLayout layout;
        layout.rows = rows;
        layout.columns = columns;
        layout.spacingX = spacingX;
        layout.spacingY = spacingY;
        layout.topY = topY;
        layout.pegRadius = pegRadius;
        layout.collectorMultipliers = collectorMultipliers;
        return layout;
    }

    ENGINE_JSON_FIELDS(StageTemplateData, name, requiredExp, rows, columns, spacingX, spacingY, topY,
                       pegRadius, collectorMultipliers, backdropColor, accentColor)
};

struct StageTemplateCatalog {
    std::vector<StageTemplateData> stageTemplates;

    ENGINE_JSON_FIELDS(StageTemplateCatalog, stageTemplates)
};

// With the game camera, the upgrade panel covers the board below about
// y -3.85; collectors must end above it to be seen.
constexpr float kLowestCollectorBottom = -3.6f;

// Checks each entry in order and builds a message that leads to it, such as "stageTemplates[2]
// (Name): requiredExp must be above 0". The name joins the message only after it is known not to
// be empty.
const StageTemplateCatalog& LoadStageTemplates() {
    const auto& catalog = engine::AssetStore::Load<StageTemplateCatalog>(kStageTemplatesAsset);
    if (catalog.stageTemplates.empty())
        engine::AssetStore::Refuse(kStageTemplatesAsset, "stageTemplates is empty");
    std::set<std::string> names;
    for (size_t i = 0; i < catalog.stageTemplates.size(); ++i) {
        const StageTemplateData& data = catalog.stageTemplates[i];
        std::string at = "stageTemplates[" + std::to_string(i) + "]";
        if (data.name.empty()) engine::AssetStore::Refuse(kStageTemplatesAsset, at + ".name is empty");
        at += " (" + data.name + ")";
        // The insert fails for a name already seen. Names must be unique because each one is a
        // template key, and because the manager's lookup of requiredExp stops at the first match.
        if (!names.insert(data.name).second)
            engine::AssetStore::Refuse(kStageTemplatesAsset, at + ": the name is used twice");
        if (data.requiredExp <= 0)
            engine::AssetStore::Refuse(kStageTemplatesAsset, at + ": requiredExp must be above 0");
        // Only the success of the parsing matters here; the value is dropped.
        Color color;
        if (!ColorExtension::TryParseHex(data.backdropColor, color) ||
            !ColorExtension::TryParseHex(data.accentColor, color))
            engine::AssetStore::Refuse(kStageTemplatesAsset, at + ": colours are written #RRGGBB");
        // The checks run on the same layout the board is built from, so defaults filled in for
        // missing members are checked too.
        const Project::BoardLayout layout = data.Layout();
        if (std::string problem = layout.Validate(); !problem.empty())
            engine::AssetStore::Refuse(kStageTemplatesAsset, at + ": " + problem);
        // For example, collectors with their top at -3.3 and a height of 0.5 would end at -3.8 and
        // be refused.
        if (layout.CollectorTopY() - layout.collectorHeight < kLowestCollectorBottom)
            engine::AssetStore::Refuse(kStageTemplatesAsset,
                                       at + ": the collectors reach below y -3.6, under the upgrade panel");
    }
    return catalog;
}

// The stage lists name only stages that exist.
const Project::StageCatalog& LoadStageCatalog() {
    // Call this only after the stage templates are registered; before that, each name in the lists
    // would be refused.
    const Project::StageCatalog& catalog = Project::StageCatalog::Load();
    auto check = [](const std::vector<std::string>& list, const char* name) {
        for (size_t i = 0; i < list.size(); ++i)
            if (!engine::Templates::Has(list[i]))
                engine::AssetStore::Refuse(Project::StageCatalog::kAssetName,
                                           std::string(name) + "[" + std::to_string(i) +
                                               "] names no stage template ('" + list[i] + "')");
    };
    check(catalog.stageList, "stageList");
    check(catalog.stageLoopList, "stageLoopList");
    return catalog;
}

// Builds one stage as two branches under its root: the scenery in Env and everything that moves
// with the board in Board. StageBase receives both, so the stage manager's moves can treat them
// apart.
SceneObject* MakeStage(World& world, SceneObject* parent, const StageTemplateData& data) {
    SceneObject* root = world.CreateObject(data.name, parent);
    auto* stage = root->AddComponent<Project::StageBase>();
    stage->requiredExp = data.requiredExp;
    Project::BoardLayout layout = data.Layout();
    Color backdrop, accent;
    // The results are not checked because LoadStageTemplates has already refused text that does
    // not parse.
    ColorExtension::TryParseHex(data.backdropColor, backdrop);
    ColorExtension::TryParseHex(data.accentColor, accent);

    // Scenery: a panel behind the board, framed in the stage's accent.
    SceneObject* env = world.CreateObject("Env", root);
    SceneObject* panel = world.CreateObject("Backdrop", env);
    // The panel is sized from the layout, so it follows a taller or wider board. With topY 3 and
    // collectors ending at -3.4, it runs from 4.65 down to -3.75: centre 0.45, height 8.4.
    float top = layout.topY + 1.65f;  // above the side walls
    float bottom = layout.CollectorTopY() - layout.collectorHeight - 0.35f;
    panel->GetTransform().SetLocalPosition({0, (top + bottom) / 2, 1});
    auto* shape = panel->AddComponent<engine::ShapeRenderer>();
    shape->SetRoundedBox({layout.Width() + 0.9f, top - bottom}, 0.35f).SetOutline(0.06f, accent);
    shape->SetColor(backdrop);
    // Together with its z of 1, this keeps the panel behind the pegs and balls.
    shape->order = -10;

    // Everything of the board swings and rises together: pegs, walls, collectors.
    SceneObject* board = world.CreateObject("Board", root);
    Project::BoardParts parts = Project::BuildBoard(world, board, layout);
    // The features are chosen by the stage's name and hang under the board, so they swing along
    // with it.
    AddStageFeatures(world, board, data.name);
    stage->plinkoRoot = board;
    stage->envRoot = env;
    stage->ballCollectorController = parts.collectorController;
    return root;
}

SceneObject* MakeStageManager(World& world, SceneObject* parent, const Project::StageCatalog& catalog,
                              const StageTemplateCatalog& stages) {
    SceneObject* root = world.CreateObject(kStageManagerTemplate, parent);
    auto* manager = root->AddComponent<Project::StageManager>();
    manager->stageList = catalog.stageList;
    manager->stageLoopList = catalog.stageLoopList;
    manager->loopExpGrowth = catalog.loopExpGrowth;
    // Gives the requirement of a stage by name without building it. An unknown name gives 0, which
    // no loaded stage can have, since the loader accepts only values above 0.
    manager->authoredRequiredExp = [&stages](const std::string& name) -> int64_t {
        for (const StageTemplateData& data : stages.stageTemplates)
            if (data.name == name) return data.requiredExp;
        return 0;
    };
    manager->stageSpawnRoot = world.CreateObject("Stages", root);
    manager->midRoot = world.CreateObject("MidRoot", root);
    // The incoming board waits behind the play position; the pivot halfway
    // between swings it to the front as the old one goes to the back.
    manager->rotateRoot = world.CreateObject("RotateRoot", root);
    // Half a turn about z 4 takes z 8 to 0 and z 0 to 8. The side root's z must therefore stay
    // twice this one, or the new board would not land on the play position.
    manager->rotateRoot->GetTransform().SetLocalPosition({0, 0, 4});
    manager->sideRoot = world.CreateObject("SideRoot", root);
    manager->sideRoot->GetTransform().SetLocalPosition({0, 0, 8});
    manager->upEnvRoot = world.CreateObject("UpEnvRoot", root);
    return root;
}

// --- interface pieces, in canvas units (1080 x 1920) ---

engine::UiLabel* Label(World& world, SceneObject* parent, const char* name, const std::string& text,
                       float fontSize) {
    // The text fills its parent, so the parent sets its size and place.
    return engine::UiBoldLabel(engine::UiStretchedChild(world, parent, name), text, fontSize, kInk);
}

SceneObject* MakeExpBar(World& world, SceneObject* parent) {
    SceneObject* canvas = world.CreateObject(kExpBarTemplate, parent);
    canvas->AddComponent<engine::UiCanvas>()->sortOrder = kHudCanvasOrder;
    auto* panel = canvas->AddComponent<Project::ExpPanel>();

    // Placed by its top edge, this line covers 215 to 295 below the top of the screen, and the bar
    // starts right at 295; moving or resizing one means moving the other.
    SceneObject* level = engine::UiChild(world, canvas, "Stage", {0.5f, 1}, {520, 80}, {0, -215});
    // Empty until the bar reads the saved stage: a made-up value would flash first.
    panel->stageText = Label(world, level, "StageText", "", 60);

    SceneObject* bar = engine::UiChild(world, canvas, "Bar", {0.5f, 1}, {780, 64}, {0, -295});
    engine::UiPlate(bar, Color::FromHex(0x2B2F55), 32, 5, kInk);
    auto* slider = bar->AddComponent<engine::UiSlider>();
    // The bar only shows progress; a touch must not change it.
    slider->draggable = false;
    SceneObject* fillArea = world.CreateObject("FillArea", bar);
    // The inset of 6 leaves 52 of the bar's 64 units in height, and the fill's corner radius of 26
    // is half of that, so its ends are round like the plate's.
    fillArea->AddComponent<engine::UiRect>()->Stretch(6, 6, 6, 6);
    SceneObject* fill = world.CreateObject("Fill", fillArea);
    auto* fillRect = fill->AddComponent<engine::UiRect>();
    fillRect->Stretch();
    auto* fillImage = fill->AddComponent<engine::UiImage>();
    fillImage->SetColor(Color::FromHex(0x7CFC5A));
    fillImage->cornerRadius = 26;
    // The slider sizes the fill within FillArea, not within the whole bar, so a full bar still
    // shows the plate's rim.
    slider->fillRect = fillRect;
    panel->expSlider = slider;
    panel->expText = Label(world, bar, "ExpText", "", 40);

    // The panel keeps a pointer to the stored data. RegisterStageContent loads the same asset at
    // the start and checks the template it names.
    panel->levelFinishedPopupData =
        &engine::AssetStore::Load<KivExtras::PopupDataDisplay>(kNextStagePopupAsset);
    return canvas;
}

// A plate with text and a button component on the same object; the position counts from the middle
// of the parent.
engine::UiButton* Button(World& world, SceneObject* parent, const char* name, const std::string& text,
                         Color color, Vec2 position) {
    SceneObject* object = engine::UiChild(world, parent, name, {0.5f, 0.5f}, {560, 130}, position);
    engine::UiPlate(object, color, 40, 5, kInk);
    // Inset from the plate's rounded edge, so a long text shrinks before it touches it.
    Label(world, object, "Text", text, 48)->Owner().GetComponent<engine::UiRect>()->Stretch(36, 16, 36, 16);
    return object->AddComponent<engine::UiButton>();
}

// On the services' popup frame: its title, and two buttons in its content.
SceneObject* MakeNextStagePopup(World& world, SceneObject* parent) {
    SceneObject* root = world.Instantiate(KivExtras::PopupTemplates::kPopupFrame, parent);
    if (!root) return nullptr;
    root->SetName(kNextStagePopupTemplate);
    SceneObject* panel = root->FindChild(KivExtras::PopupTemplates::kPanel);
    SceneObject* content = panel ? panel->FindChild(KivExtras::PopupTemplates::kContent) : nullptr;
    // Without a content area the bare frame is returned, with no NextStagePopup on it.
    if (!content) return root;
    if (SceneObject* title = panel->FindChild(KivExtras::PopupTemplates::kTitle))
        if (auto* label = title->GetComponent<engine::UiLabel>()) label->SetText("Stage Complete!");
    Label(world, engine::UiChild(world, content, "Body", {0.5f, 1}, {760, 120}, {0, -80}), "Text",
          "The next board is ready", 48);

    auto* popup = root->AddComponent<Project::NextStagePopup>();
    // The display was put on the root by the frame's own builder.
    popup->pop = root->GetComponent<KivExtras::PopupDisplay>();
    // The buttons are 130 high with centres at 20 and -170, which leaves 60 units between them.
    popup->claimRWButton =
        Button(world, content, "Claim", "Claim +20% XP  (ad)", Color::FromHex(0x43A047), {0, 20});
    popup->continueButton =
        Button(world, content, "Continue", "Continue", Color::FromHex(0x5C6BC0), {0, -170});
    return root;
}

}  // namespace

void RegisterStageContent() {
    const StageTemplateCatalog& stages = LoadStageTemplates();
    for (const StageTemplateData& data : stages.stageTemplates)
        engine::Templates::Register(
            data.name, [&data](World& world, SceneObject* parent) { return MakeStage(world, parent, data); });
    // Comes after the loop above, since the lists may name only templates that are registered by
    // now.
    const Project::StageCatalog& catalog = LoadStageCatalog();
    engine::Templates::Register(kStageManagerTemplate,
                                [&catalog, &stages](World& world, SceneObject* parent) {
                                    return MakeStageManager(world, parent, catalog, stages);
                                });
    engine::Templates::Register(kExpManagerTemplate, [](World& world, SceneObject* parent) {
        SceneObject* root = world.CreateObject(kExpManagerTemplate, parent);
        root->AddComponent<Project::ExpManager>();
        return root;
    });

    engine::Templates::Register(kNextStagePopupTemplate, MakeNextStagePopup);
    // Checked after the popup's own template is registered, because Has knows only the names
    // registered so far and the asset may name that one.
    const auto& popupData = engine::AssetStore::Load<KivExtras::PopupDataDisplay>(kNextStagePopupAsset);
    if (!engine::Templates::Has(popupData.PopupTemplate()))
        engine::AssetStore::Refuse(kNextStagePopupAsset,
                                   "popupTemplate names no template ('" + popupData.PopupTemplate() + "')");
    engine::Templates::Register(kExpBarTemplate, MakeExpBar);
}

}  // namespace game
