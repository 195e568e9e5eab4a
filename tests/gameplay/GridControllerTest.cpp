/*
 * Checks how a grid controller builds its layers, selects the active one and slides the next layer
 * into view. The slide moves the common root and not the layers, and runs as a routine that
 * returns a bool when it ends. The tests start it through a small awaiting routine, step the
 * world's time and then compare the result and the root's position.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "gameplay/grid/GridController.h"

using namespace Project;

namespace {

// Counts Build calls and still runs the real build.
struct Layer : GridLayer<KTile_Default> {
    int builds = 0;
    void Build() override {
        ++builds;
        GridLayer<KTile_Default>::Build();
    }
};
struct Controller : GridController<KTile_Default> {};

class GridControllerTest : public ::testing::Test {
protected:
    GridControllerTest() {
        root = world.CreateObject("Root");
        controller = world.CreateObject("Controller")->AddComponent<Controller>();
        controller->moveRoot = root;
        // Uneven gaps of 5 and 7 make a move by the wrong pair of layers show up in the distance.
        for (float x : {0.0f, 5.0f, 12.0f}) {
            engine::SceneObject* o = world.CreateObject("Layer", root);
            o->GetTransform().SetPosition({x, 0, 0});
            auto* layer = o->AddComponent<Layer>();
            layer->grid = o->AddComponent<GridLayout>();
            layers.push_back(layer);
            controller->gridLayerList.push_back(layer);
        }
    }

    // A routine that awaits the move and keeps its result in `moved`.
    engine::RoutineHandle Move(int index) {
        // Clears the previous result, so a value found later belongs to this move.
        moved.reset();
        return world.Get<engine::RoutineSystem>().Start(controller, AwaitMove(controller, index, &moved));
    }
    // Writes through the pointer when the awaited move ends, so the target must outlive the
    // routine; here it is a member of the fixture.
    static engine::Routine AwaitMove(Controller* c, int index, std::optional<bool>* out) {
        *out = co_await c->MoveGridLayersAsync(index);
    }
    float RootX() { return root->GetTransform().Position().x; }

    engine::World world;
    engine::SceneObject* root = nullptr;
    Controller* controller = nullptr;
    std::vector<Layer*> layers;
    std::optional<bool> moved;
};

}  // namespace

TEST_F(GridControllerTest, BuildsEveryLayerAndPicksTheActiveOne) {
    controller->Build();
    for (Layer* layer : layers) EXPECT_EQ(layer->builds, 1);
    controller->SetActiveLayer(2);
    EXPECT_EQ(controller->ActiveLayer.Get(), layers[2]);
    try {
        controller->SetActiveLayer(3);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Layer index 3 is out of range for 3 layers");
    }
    // The failed call must leave the earlier selection in place.
    EXPECT_EQ(controller->ActiveLayer.Get(), layers[2]);
}

// Layer 2 stands at 12 and its left neighbour at 5, so the root has to move by -7. The move takes
// 2 s: it is still running at 1.0 s and done at 2.1 s.
TEST_F(GridControllerTest, SlidesTheNextLayerIntoItsNeighboursPlace) {
    engine::RoutineHandle move = Move(2);
    world.StepSeconds(1.0);
    EXPECT_TRUE(move.IsRunning());
    // A sine-in curve has covered 1 - cos(45°), about 0.29, at half time, which puts the root near
    // -2.05, inside both bounds.
    EXPECT_GT(RootX(), -3.5f);  // sine-in: less than half the way at half time
    EXPECT_LT(RootX(), -0.5f);
    EXPECT_FALSE(moved.has_value()) << "the result comes when the move ends";
    world.StepSeconds(1.1);
    EXPECT_FALSE(move.IsRunning());
    EXPECT_EQ(moved, std::optional<bool>(true));
    EXPECT_NEAR(RootX(), -7.0f, 1e-4f);
    EXPECT_NEAR(layers[2]->GetTransform().Position().x, 5.0f, 1e-4f);
}

TEST_F(GridControllerTest, IndexWithoutLeftNeighbourEndsAtOnce) {
    // Index 0 has no layer to its left, and 3, 7 and -1 lie outside the list. The routine ends
    // inside Start, before any time is stepped, and still reports true.
    for (int index : {0, 3, 7, -1}) {
        engine::RoutineHandle move = Move(index);
        EXPECT_FALSE(move.IsRunning()) << index;
        EXPECT_EQ(moved, std::optional<bool>(true)) << index;
    }
    // Started on its own, the value is read from the routine once it has ended.
    engine::RoutineOf<bool> direct = controller->MoveGridLayersAsync(0);
    world.Get<engine::RoutineSystem>().Start(controller, direct);
    EXPECT_EQ(direct.Result(), std::optional<bool>(true));
    // Longer than a full move, so a slide started by mistake would show in the root's position.
    world.StepSeconds(2.5);
    EXPECT_EQ(RootX(), 0.0f);
}
