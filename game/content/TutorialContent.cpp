#include "game/content/TutorialContent.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/animators/AnimateScale.h"
#include "engine/render/Icons.h"
#include "engine/render/Painter.h"
#include "engine/scene/World.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "gameplay/stage/StageServices.h"
#include "gameplay/stage/StageStatic.h"
#include "gameplay/tutorial_tasks/TutorialTask_0_Init.h"
#include "gameplay/tutorial_tasks/TutorialTask_1_FirstPurchase.h"
#include "gameplay/tutorial_tasks/TutorialTask_2_PlaceToActive.h"
#include "gameplay/tutorial_tasks/TutorialTask_3_BuyAgain.h"
#include "gameplay/tutorial_tasks/TutorialTask_4_Merge.h"
#include "gameplay/tutorial_tasks/TutorialTask_Finished.h"
#include "gameplay/upgrades/UpgradePanelPieces.h"
#ifndef PEGFALL_NO_CHEATS
#include "gameplay/plinko/BallCollectorController.h"
#include "gameplay/shooters/ShooterStatic.h"
#include "services/cheats/CheatDebugger.h"
#include "services/cheats/CheatManager.h"
#endif
#include "services/tutorial/FinishTutorialButton.h"
#include "services/tutorial/HandSwipeTutorialUI.h"
#include "services/tutorial/KTutorialManager.h"
#include "services/tutorial/TextTypewriter.h"
#include "services/tutorial/TutorialDialog.h"
#include "services/tutorial/TutorialHandUIMover.h"
#include "services/tutorial/TutorialHandUITapper.h"
#include "services/tutorial/TutorialTextPanel.h"

namespace game {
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
using engine::World;

// Above the game's views and popups, below the fader.
// Above the board's HUD and the upgrade panel (90 to 100), below the
// settings panel (450) and popups (500).
constexpr int kDialogCanvasOrder = 300;
constexpr int kHandCanvasOrder = 310;

const Color kBox = Color::FromHex(0x243056, 0.94f);
const Color kSpeaker = Color::FromHex(0xffc247);
const Color kInk = Color::FromHex(0x1b1f3a);
const Color kDanger = Color::FromHex(0xe0574f);

SceneObject* ScreenCanvas(World& world, SceneObject* parent, const char* name, int order) {
    SceneObject* o = world.CreateObject(name, parent);
    o->AddComponent<engine::UiCanvas>()->sortOrder = order;
    return o;
}

// A white pointing hand with a dark outline, index finger up: every part is
// outlined first and filled after, so the parts merge into one silhouette.
void RegisterHandIcon() {
    engine::Icons::Register(kTutorialHandIcon, [](engine::Painter& painter, engine::Rect r, Color tint) {
        const float line = std::max(2.0f, r.width * 0.06f);
        auto part = [&r](float x0, float y0, float x1, float y1) {
            return engine::Rect{r.x + r.width * x0, r.y + r.height * y0, r.width * (x1 - x0),
                                r.height * (y1 - y0)};
        };
        const engine::Rect parts[] = {
            part(0.34f, 0.36f, 0.60f, 1.00f),  // index finger
            part(0.20f, 0.00f, 0.92f, 0.52f),  // palm
            part(0.58f, 0.36f, 0.92f, 0.60f),  // folded fingers
            part(0.04f, 0.18f, 0.40f, 0.40f),  // thumb
        };
        for (const engine::Rect& p : parts)
            painter.FillRoundedRect({p.x - line, p.y - line, p.width + 2 * line, p.height + 2 * line},
                                    std::min(p.width, p.height) * 0.5f + line, kInk * tint);
        for (const engine::Rect& p : parts)
            painter.FillRoundedRect(p, std::min(p.width, p.height) * 0.5f, Color::White() * tint);
    });
}

// The hand model: its fingertip (the top middle) sits on the point it is
// placed at, and it pulses as it taps.
SceneObject* HandModel(World& world, SceneObject* parent, const char* name) {
    SceneObject* model = world.CreateObject(name, parent);
    auto* rect = model->AddComponent<UiRect>();
    rect->Place({0, 0}, {150, 200});
    rect->SetPivot({0.5f, 1});
    UiFill(model, Color::White(), 0, false)->SetSprite(kTutorialHandIcon);
    auto* tap = model->AddComponent<KivCore::AnimateScale>();
    tap->targetScale = 0.85f;
    tap->duration = 0.8f;
    return model;
}

// The tapper's model sits on the purchase button's middle; the hand in it
// presses the coin face beside the price, so "FREE" or the price stays
// readable while it taps.
SceneObject* BuildTapper(World& world, SceneObject* parent) {
    SceneObject* root = ScreenCanvas(world, parent, kTutorialTapperTemplate, kHandCanvasOrder);
    auto* tapper = root->AddComponent<KivExtras::TutorialHandUITapper>();
    SceneObject* model = world.CreateObject("Model", root);
    model->AddComponent<UiRect>()->Place({0, 0}, {0, 0});
    SceneObject* hand = HandModel(world, model, "Hand");
    auto* rect = hand->GetComponent<UiRect>();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition(Project::UpgradePanelPieces::kPressPoint);
    tapper->modelRoot = model;
    tapper->modelRoot->SetActive(false);  // shown when built on its target
    return root;
}

SceneObject* BuildMover(World& world, SceneObject* parent) {
    SceneObject* root = ScreenCanvas(world, parent, kTutorialMoverTemplate, kHandCanvasOrder);
    auto* mover = root->AddComponent<KivExtras::TutorialHandUIMover>();
    mover->handObj = HandModel(world, root, "Hand");
    return root;
}

SceneObject* BuildSwipe(World& world, SceneObject* parent) {
    SceneObject* root = ScreenCanvas(world, parent, kTutorialSwipeTemplate, kHandCanvasOrder);
    auto* swipe = root->AddComponent<KivExtras::HandSwipeTutorialUI>();
    SceneObject* hand = world.CreateObject("Hand", root);
    hand->AddComponent<UiRect>()->Place({0, 0}, {120, 160});
    swipe->handTransform = hand;
    SceneObject* open = UiChild(world, hand, "Open", {0.5f, 0.5f}, {120, 160});
    UiFill(open, Color::White(), 0, false)->SetSprite(kTutorialHandIcon);
    SceneObject* closed = UiChild(world, hand, "Closed", {0.5f, 0.4f}, {100, 130});
    UiFill(closed, Color::FromHex(0xd8dce8), 0, false)->SetSprite(kTutorialHandIcon);
    swipe->openModel = open;
    swipe->closeModel = closed;
    return root;
}

// One task's speech box over the middle of the board, clear of the slot rows
// and the buttons the task points at, with the speaker at its left. The line is typed out as it is set.
KivExtras::TutorialDialog* BuildDialog(World& world, SceneObject* canvas, const std::string& name) {
    SceneObject* object = world.CreateObject(name + "Dialog", canvas);
    object->AddComponent<UiRect>()->Stretch();
    auto* dialog = object->AddComponent<KivExtras::TutorialDialog>();
    SceneObject* box = UiChild(world, object, "Box", {0.5f, 0.5f}, {940, 250}, {0, -80});
    UiFill(box, kBox, 36, false);
    box->GetComponent<UiImage>()->outlineWidth = 5;
    box->GetComponent<UiImage>()->outlineColor = Color::White();
    SceneObject* speaker = UiChild(world, box, "Speaker", {0, 0.5f}, {170, 170}, {30, 0});
    UiFill(speaker, kSpeaker, 85, false);
    UiText(world, speaker, "!", 110, {0.5f, 0.5f}, {170, 170})->SetColor(kInk);
    UiLabel* line = UiText(world, box, "", 44, {1, 0.5f}, {700, 210}, {-30, 0});
    line->wrap = true;
    line->autoSize = true;
    line->hAlign = engine::HAlign::Left;
    auto* typer = line->Owner().AddComponent<KivExtras::TextTypewriter>();
    typer->label = line;
    dialog->root = box;
    dialog->dialogText = line;
    dialog->textAnimator = typer;
    dialog->audioSource = object->AddComponent<engine::AudioPlayer>();
    dialog->speakerRoot = speaker;
    return dialog;
}

SceneObject* BuildFinishButton(World& world, SceneObject* parent) {
    world.BeginConstruction();
    SceneObject* canvas = ScreenCanvas(world, parent, kFinishTutorialButtonTemplate, kDialogCanvasOrder);
    // Top left, under the coin counter and beside the level title: clear of
    // the upgrade buttons and the slots the tutorial points at.
    SceneObject* button = UiChild(world, canvas, "Skip", {0, 1}, {200, 76}, {40, -216});
    UiFill(button, kDanger, 30);
    UiText(world, button, "Skip", 40, {0.5f, 0.5f}, {200, 76})->bold = true;
    button->AddComponent<engine::UiButton>();
    button->AddComponent<KivExtras::FinishTutorialButton>();
    world.EndConstruction();
    return canvas;
}

struct TaskLine {
    const char* id;
    const char* text;
};

template <class T>
T* AddTask(World& world, SceneObject* root, SceneObject* canvas, KivExtras::KTutorialManager& manager,
           const TaskLine& line) {
    auto* task = world.CreateObject(line.id, root)->AddComponent<T>();
    task->id = line.id;
    task->saveAfterComplete = true;
    if (line.text) {
        task->dialog = BuildDialog(world, canvas, line.id);
        task->dialogText = line.text;
    }
    manager.taskList.emplace_back(task);
    return task;
}

SceneObject* BuildTutorialManager(World& world, SceneObject* parent) {
    world.BeginConstruction();
    SceneObject* root = world.CreateObject(kTutorialManagerTemplate, parent);
    auto* manager = root->AddComponent<KivExtras::KTutorialManager>();
    SceneObject* canvas = ScreenCanvas(world, root, "TutorialCanvas", kDialogCanvasOrder);
    using namespace Project;
    AddTask<TutorialTask_0_Init>(
        world, root, canvas, *manager,
        {"TutorialTask_0_Init", "Welcome! Balls that drop into the cups at the bottom earn you coins."});
    AddTask<TutorialTask_1_FirstPurchase>(
        world, root, canvas, *manager,
        {"TutorialTask_1_FirstPurchase", "Tap here to buy your first shooter."})
        ->tapper = kTutorialTapperTemplate;
    AddTask<TutorialTask_2_PlaceToActive>(
        world, root, canvas, *manager,
        {"TutorialTask_2_PlaceToActive", "Drag your shooter onto a firing slot to put it to work."})
        ->hand = kTutorialMoverTemplate;
    auto* again = AddTask<TutorialTask_3_BuyAgain>(
        world, root, canvas, *manager,
        {"TutorialTask_3_BuyAgain", "You have enough coins for another shooter. Buy it!"});
    again->tapper = kTutorialTapperTemplate;
    again->isTrackable = true;
    AddTask<TutorialTask_4_Merge>(
        world, root, canvas, *manager,
        {"TutorialTask_4_Merge",
         "Drag one shooter onto the other: two of a level merge into a stronger one."})
        ->hand = kTutorialMoverTemplate;
    AddTask<TutorialTask_Finished>(world, root, canvas, *manager, {"TutorialTask_Finished", nullptr});
    // Hidden until the chain starts; the manager shows it while the tutorial runs.
    SceneObject* skip = BuildFinishButton(world, root);
    skip->SetActive(false);
    manager->finishButton = skip;
    world.EndConstruction();
    return root;
}

SceneObject* BuildTextPanel(World& world, SceneObject* parent) {
    world.BeginConstruction();
    SceneObject* canvas = ScreenCanvas(world, parent, kTutorialTextPanelTemplate, kDialogCanvasOrder);
    SceneObject* panelObject = UiChild(world, canvas, "Panel", {0.5f, 0}, {980, 320}, {0, 240});
    UiFill(panelObject, kBox, 36, false);
    auto* panel = panelObject->AddComponent<KivExtras::TutorialTextPanel>();
    panel->canvasGroup = panelObject->AddComponent<engine::UiGroup>();
    SceneObject* face = UiChild(world, panelObject, "Speaker", {0, 1}, {160, 160}, {110, -110});
    panel->speakerImage = UiFill(face, kSpeaker, 80, false);
    panel->speakerName = UiText(world, panelObject, "", 40, {0, 1}, {300, 60}, {360, -60});
    panel->speakerName->bold = true;
    panel->content = UiText(world, panelObject, "", 42, {0.5f, 0}, {900, 170}, {0, 100});
    panel->content->wrap = true;
    panel->ease = engine::Ease::OutCubic;
    world.EndConstruction();
    return canvas;
}

#ifndef PEGFALL_NO_CHEATS
// Above the settings panel and its backdrop (450), which opens it with its
// double tap, and above popups (500); below the simulated ads and the fader.
constexpr int kCheatCanvasOrder = 600;
const Color kCheatPanel = Color::FromHex(0x101322, 0.9f);
const Color kCheatButton = Color::FromHex(0x3d5afe);

// The testers' panel, a column of buttons at the left; the manager's own
// object stays active, so the toggle key is heard while the panel is hidden.
SceneObject* BuildCheatManager(World& world, SceneObject* parent) {
    world.BeginConstruction();
    SceneObject* root = world.CreateObject(kCheatManagerTemplate, parent);
    auto* cheats = root->AddComponent<KivExtras::CheatManager>();
    root->AddComponent<KivExtras::CheatDebugger>();
    SceneObject* canvas = ScreenCanvas(world, root, "CheatCanvas", kCheatCanvasOrder);
    SceneObject* panel = UiChild(world, canvas, "CheatPanel", {0, 0.5f}, {420, 1500}, {230, 0});
    UiFill(panel, kCheatPanel, 24);
    cheats->cheatRoot = canvas;

    int row = 0;
    auto button = [&](const char* caption, Color color) {
        SceneObject* o = UiChild(world, panel, caption, {0.5f, 1}, {360, 96}, {0, -70.0f - 110.0f * row++});
        UiFill(o, color, 20);
        UiLabel* label = UiText(world, o, caption, 38, {0.5f, 0.5f}, {340, 90});
        label->bold = true;
        return std::pair{o->AddComponent<engine::UiButton>(), label};
    };
    cheats->earnCoinButton = button("Coin", kCheatButton).first;
    cheats->earnDiamondButton = button("Gem", kCheatButton).first;
    cheats->earnEmeraldButton = button("Emerald", kCheatButton).first;
    auto [increase, increaseLabel] = button("+", kCheatButton);
    cheats->increaseButton = increase;
    cheats->increaseText = increaseLabel;
    auto [multiplier, multiplierLabel] = button("Multiplier", kCheatButton);
    cheats->multiplierButton = multiplier;
    cheats->multiplierText = multiplierLabel;
    cheats->levelButton = button("Next Stage", kCheatButton).first;
    cheats->ageButton = button("Age", kCheatButton).first;
    cheats->timescaleDefaultButton = button("Speed x1", kCheatButton).first;
    cheats->timescaleFastButton = button("Speed x1.5", kCheatButton).first;
    cheats->timescaleVeryFastButton = button("Speed x3", kCheatButton).first;
    cheats->resetSaveButton = button("Reset Save", kDanger).first;
    cheats->disableCheatButton = button("Close", kDanger).first;
    world.EndConstruction();
    return root;
}

// What the game keeps in memory beside the records: the upgrades' bonus
// totals (the collector levels among them), which the fresh scene would
// otherwise add its own to.
void ResetGameState() {
    Project::ShooterStatic::BonusDict.clear();
    Project::BallCollectorController::TotalCollectorUpgrades = 0;
}
#endif

}  // namespace

void RegisterTutorialContent() {
    RegisterHandIcon();
    engine::Templates::Register(kTutorialTapperTemplate, BuildTapper);
    engine::Templates::Register(kTutorialMoverTemplate, BuildMover);
    engine::Templates::Register(kTutorialSwipeTemplate, BuildSwipe);
    engine::Templates::Register(kTutorialTextPanelTemplate, BuildTextPanel);
    engine::Templates::Register(kFinishTutorialButtonTemplate, BuildFinishButton);
    engine::Templates::Register(kTutorialManagerTemplate, BuildTutorialManager);
#ifndef PEGFALL_NO_CHEATS
    engine::Templates::Register(kCheatManagerTemplate, BuildCheatManager);
#endif

    // The stage flow and the cheat panel sit below the tutorial tasks and the
    // stage facade respectively; the game connects them.
    Project::StageServices::CheckTutorial = [] {
        if (KivExtras::KTutorialManager* manager = KivExtras::KTutorialManager::Instance.Get())
            manager->CheckTutorial();
    };
#ifndef PEGFALL_NO_CHEATS
    KivExtras::CheatManager::SpawnNextStage = [] { return Project::StageStatic::SpawnNextStage(); };
    KivExtras::CheatManager::ResetGameState = ResetGameState;
#endif
}

}  // namespace game
