/*
 * Builds the rate-me popup from code and wires its two buttons. Build lays out the object tree and
 * stores the buttons in the component, OnCreate attaches the listeners, and both clicks end in
 * Close, which goes through CorvanePopupManager by name. That name is also the root object's name,
 * so the two must stay equal.
 */
#include "publisher/sdk/ExampleRateMePopup.h"

#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "publisher/sdk/AndroidRatemeRunner.h"
#include "publisher/sdk/CorvanePopupManager.h"

namespace Corvane_SDK {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// Makes an object that carries the image and the button, with the text on a child stretched over
// it. The text is no raycast target, so the tap is left to the button's own object.
engine::UiButton* Button(engine::World& world, SceneObject* parent, const char* text, Color color,
                         Vec2 position) {
    SceneObject* o = world.CreateObject(text, parent);
    o->AddComponent<engine::UiRect>()->Place({0.5f, 0.5f}, {320, 130}, position);
    auto* image = o->AddComponent<engine::UiImage>();
    image->SetColor(color);
    image->cornerRadius = 30;
    SceneObject* label = world.CreateObject("Text", o);
    label->AddComponent<engine::UiRect>()->Stretch();
    auto* text_ = label->AddComponent<engine::UiLabel>();
    text_->SetText(text);
    text_->fontSize = 52;
    text_->bold = true;
    text_->raycastTarget = false;
    return o->AddComponent<engine::UiButton>();
}

}  // namespace

void ExampleRateMePopup::OnCreate() {
    // The listeners capture a reference that is tested on each click, not a bare this, since a
    // click may arrive after the popup is gone.
    engine::Ref<ExampleRateMePopup> self = this;
    if (likeButton)
        likeButton->AddClickListener([self] {
            if (self) self->OnClickLikeButton();
        });
    if (dislikeButton)
        dislikeButton->AddClickListener([self] {
            if (self) self->OnClickDislikeButton();
        });
}

void ExampleRateMePopup::OnClickLikeButton() {
    // Created without a parent, so the runner is not part of the popup that the next line closes.
    GetWorld().CreateObject("AndroidRateMeRunner")->AddComponent<AndroidRatemeRunner>();
    Close();
}

void ExampleRateMePopup::Close() {
    CorvanePopupManager::Close(PopupName);
}

SceneObject* ExampleRateMePopup::Build(engine::World& world, SceneObject* parent) {
    world.BeginConstruction();
    SceneObject* root = world.CreateObject(PopupName, parent);
    root->AddComponent<engine::UiCanvas>()->sortOrder = 500;
    SceneObject* shade = world.CreateObject("Shade", root);
    shade->AddComponent<engine::UiRect>()->Stretch();
    shade->AddComponent<engine::UiImage>()->SetColor(Color(0, 0, 0, 0.6f));
    SceneObject* panel = world.CreateObject("Panel", shade);
    panel->AddComponent<engine::UiRect>()->Place({0.5f, 0.5f}, {860, 560});
    auto* plate = panel->AddComponent<engine::UiImage>();
    plate->SetColor(Color::FromHex(0x2b3350));
    plate->cornerRadius = 40;
    SceneObject* question = world.CreateObject("Question", panel);
    question->AddComponent<engine::UiRect>()->Place({0.5f, 1}, {800, 200}, {0, -40});
    auto* label = question->AddComponent<engine::UiLabel>();
    label->SetText("Enjoying Pegfall?");
    label->fontSize = 64;
    label->bold = true;
    label->raycastTarget = false;
    auto* popup = root->AddComponent<ExampleRateMePopup>();
    // OnCreate skips a button that is still null and would leave it without a listener. Both are
    // therefore set before EndConstruction, although the component is added first. The centres lie
    // 380 apart and each button is 320 wide, which leaves a gap of 60.
    popup->likeButton = Button(world, panel, "Yes!", Color::FromHex(0x4cc36b), {-190, -120});
    popup->dislikeButton = Button(world, panel, "Not yet", Color::FromHex(0x6b7080), {190, -120});
    world.EndConstruction();
    return root;
}

}  // namespace Corvane_SDK
