#include <gtest/gtest.h>

#include "engine/routines/RoutineSystem.h"
#include "engine/scene/World.h"
#include "gameplay/grid/GridController.h"

using namespace Project;

namespace {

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
        for (float x : {0.0f, 5.0f, 12.0f}) {
            engine::SceneObject* o = world.CreateObject("Layer", root);
            o->GetTransform().SetPosition({x, 0, 0});
            auto* layer = o->AddComponent<Layer>();
            layer->grid = o->AddComponent<GridLayout>();
            layers.push_back(layer);
            controller->gridLayerList.push_back(layer);
        }
    }

    engine::RoutineHandle Move(int index) {
        return world.Get<engine::RoutineSystem>().Start(controller, controller->MoveGridLayersAsync(index));
    }
    float RootX() { return root->GetTransform().Position().x; }

    engine::World world;
    engine::SceneObject* root = nullptr;
    Controller* controller = nullptr;
    std::vector<Layer*> layers;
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
    EXPECT_EQ(controller->ActiveLayer.Get(), layers[2]);
}

TEST_F(GridControllerTest, SlidesTheNextLayerIntoItsNeighboursPlace) {
    engine::RoutineHandle move = Move(2);
    world.StepSeconds(1.0);
    EXPECT_TRUE(move.IsRunning());
    EXPECT_GT(RootX(), -3.5f);  // sine-in: less than half the way at half time
    EXPECT_LT(RootX(), -0.5f);
    world.StepSeconds(1.1);
    EXPECT_FALSE(move.IsRunning());
    EXPECT_NEAR(RootX(), -7.0f, 1e-4f);
    EXPECT_NEAR(layers[2]->GetTransform().Position().x, 5.0f, 1e-4f);
}

TEST_F(GridControllerTest, IndexWithoutLeftNeighbourEndsAtOnce) {
    for (int index : {0, 3, 7, -1}) {
        engine::RoutineHandle move = Move(index);
        EXPECT_FALSE(move.IsRunning()) << index;
    }
    world.StepSeconds(2.5);
    EXPECT_EQ(RootX(), 0.0f);
}
