#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class UiButton;
class World;
class SceneObject;
}  // namespace engine

namespace Corvane_SDK {

// Example "do you like the game?" popup: like opens the store review, either button closes it.
class ExampleRateMePopup : public engine::Component {
public:
    static constexpr const char* PopupName = "RateMeCanvas";

    engine::Ref<engine::UiButton> likeButton;
    engine::Ref<engine::UiButton> dislikeButton;

    void OnCreate() override;
    void OnClickLikeButton();
    void OnClickDislikeButton() { Close(); }
    void Close();

    // The popup's template, registered as "Corvane/Popups/RateMeCanvas".
    static engine::SceneObject* Build(engine::World& world, engine::SceneObject* parent);
};

}  // namespace Corvane_SDK
