#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/routines/LifeLink.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "gameplay/grid/GridLayer.h"

namespace Project {

// Holds a set of grid layers, marks one active, and slides them all sideways
// so that a layer comes to the place of its left neighbour.
template <class TTile>
class GridController : public engine::Component {
public:
    static constexpr float kMoveDuration = 2.0f;

    std::vector<engine::Ref<GridLayer<TTile>>> gridLayerList;
    engine::Ref<engine::SceneObject> moveRoot;
    engine::Ref<GridLayer<TTile>> ActiveLayer;

    virtual void Build() {
        for (const auto& layer : gridLayerList)
            if (layer) layer->Build();
    }

    // Throws std::out_of_range for an index outside the list.
    void SetActiveLayer(int index) {
        if (index < 0 || index >= static_cast<int>(gridLayerList.size()))
            throw std::out_of_range("Layer index " + std::to_string(index) + " is out of range for " +
                                    std::to_string(gridLayerList.size()) + " layers");
        ActiveLayer = gridLayerList[index];
    }

    // Moves moveRoot along x by the distance from layer index - 1 to layer
    // index, in kMoveDuration seconds of game time with the sine-in ease, and
    // ends when the move does. Index 0 or past the last layer ends at once.
    // The result is always true.
    engine::RoutineOf<bool> MoveGridLayersAsync(int index) {
        engine::RoutineOf<bool> routine;
        routine.SetBody(Slide(index, routine.Out()));
        return routine;
    }

protected:
    GridController() = default;

private:
    engine::Routine Slide(int index, std::optional<bool>* done) {
        if (index > 0 && index < static_cast<int>(gridLayerList.size())) {
            GridLayer<TTile>* layer = gridLayerList[index].Get();
            GridLayer<TTile>* previous = gridLayerList[index - 1].Get();
            engine::SceneObject* root = moveRoot.Get();
            // A layer or the root that is gone leaves nothing to slide.
            if (layer && previous && root) {
                float dx = layer->GetTransform().Position().x - previous->GetTransform().Position().x;
                engine::Transform& t = root->GetTransform();
                engine::TweenHandle move =
                    GetWorld()
                        .template Get<engine::TweenSystem>()
                        .MoveAxis(t, engine::Axis::X, t.Position().x - dx, kMoveDuration)
                        .SetEase(engine::Ease::InSine)
                        .SetLink(engine::LifeLink(root));
                co_await move;
            }
        }
        *done = true;
    }
};

}  // namespace Project
