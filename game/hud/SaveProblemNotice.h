#pragma once

#include "engine/scene/Component.h"

namespace engine {
class UiLabel;
class World;
}  // namespace engine

namespace game {

// Tells the player once, at the top of the screen, that their progress is not
// reaching the disc (a read-only or full data folder), with the first reason.
// Saving goes on being tried; the notice fades after a few seconds.
class SaveProblemNotice : public engine::Component {
public:
    static constexpr const char* kPrefix = "Progress can't be saved: ";
    static constexpr double kShownSeconds = 6;
    static constexpr int kSortOrder = 900;

    static SaveProblemNotice* Build(engine::World& world);

    bool HasShown() const { return shownAt_ >= 0; }
    const engine::UiLabel* Label() const { return label_; }

    void OnFrame() override;

private:
    engine::UiLabel* label_ = nullptr;
    engine::SceneObject* panel_ = nullptr;
    double shownAt_ = -1;
};

}  // namespace game
