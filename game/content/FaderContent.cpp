/*
 * Registers one factory that builds the screen fader as a small tree: a root with the manager, a
 * cover with its own canvas and animator, and a stretched image as the layer the animator drives.
 * The manager is given both the animator and the cover object, and the tree is handed back with
 * the cover switched off.
 */
#include "game/content/FaderContent.h"

#include "core/scenes/CoverAnimator.h"
#include "core/scenes/FaderManager.h"
#include "engine/math/Vec.h"
#include "engine/scene/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace game {

namespace {

// Above every other screen canvas, popups and simulated ads included.
constexpr int kCoverSortOrder = 30000;
constexpr engine::Color kCoverColor = engine::Color::FromHex(0x0b0d1c);

engine::SceneObject* MakeFader(engine::World& world, engine::SceneObject* parent) {
    engine::SceneObject* root = world.CreateObject(kFaderTemplate, parent);
    auto* manager = root->AddComponent<KivCore::FaderManager>();

    engine::SceneObject* cover = world.CreateObject("FaderCover", root);
    cover->AddComponent<engine::UiCanvas>()->sortOrder = kCoverSortOrder;
    auto* animator = cover->AddComponent<KivCore::CoverAnimator>();

    engine::SceneObject* imageObject = world.CreateObject("Cover", cover);
    imageObject->AddComponent<engine::UiRect>()->Stretch();
    auto* image = imageObject->AddComponent<engine::UiImage>();
    // Starts fully transparent but keeps the cover's colour, so changing the alpha alone is enough
    // to fade it.
    image->SetColor(kCoverColor.WithAlpha(0));  // the cover swallows clicks while it is up

    animator->layers.push_back({image, 1});
    manager->faderAnimator = animator;
    manager->faderRoot = cover;
    // Only the cover is switched off; the root stays active, and with it the manager that holds
    // the reference to the cover.
    cover->SetActive(false);
    return root;
}

}  // namespace

void RegisterFaderContent() {
    engine::Templates::Register(kFaderTemplate, MakeFader);
}

}  // namespace game
