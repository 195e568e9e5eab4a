/*
 * Checks the map from cells to nodes that a grid layer keeps for its tiles. Build computes the
 * cell of each listed tile from its position and the layout, FillEmptyTiles adds nodes without a
 * tile for the rest of the rectangle, and AddTile and RemoveTile change single cells afterwards.
 * Path search is used to confirm that walkability follows these changes. Building with two tiles
 * in one cell, or without a layout, has to throw.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/World.h"
#include "gameplay/grid/GridLayer.h"
#include "gameplay/grid/PathHelper.h"

using namespace Project;
using engine::Vec3;

namespace {

// Lets a test choose whether the tile is walkable, and counts how often the layer builds it.
struct TestTile : KTileBase {
    bool walkable = true;
    int builds = 0;
    void Build() override { ++builds; }
    bool IsWalkable() const override { return walkable; }
};

struct TestLayer : GridLayer<TestTile> {};

class GridLayerTest : public ::testing::Test {
protected:
    GridLayerTest() {
        layerObject = world.CreateObject("Layer");
        layer = layerObject->AddComponent<TestLayer>();
        layer->grid = layerObject->AddComponent<GridLayout>();
    }

    // An authored tile goes into allTileList, where Build finds it. With authored false the tile
    // exists in the scene but is unknown to the layer until AddTile.
    TestTile* PlaceTile(const std::string& name, Vec3 localPos, bool walkable = true, bool authored = true) {
        engine::SceneObject* o = world.CreateObject(name, layerObject);
        o->GetTransform().SetLocalPosition(localPos);
        auto* tile = o->AddComponent<TestTile>();
        tile->walkable = walkable;
        if (authored) layer->allTileList.push_back(tile);
        return tile;
    }

    engine::World world;
    engine::SceneObject* layerObject = nullptr;
    TestLayer* layer = nullptr;
};

}  // namespace

TEST_F(GridLayerTest, BuildMapsEachTileToItsCell) {
    TestTile* rock = PlaceTile("Rock", {1.5f, 2.2f, 0}, false);
    TestTile* grass = PlaceTile("Grass", {-0.5f, 0.9f, 0});
    // A stale entry put in beforehand. The size of 2 after Build shows that old nodes are dropped
    // and not merged with the new ones.
    layer->TileDict[{7, 7, 0}] = std::make_shared<NodeGeneric<TestTile>>(Vec3Int{7, 7, 0});
    layer->Build();

    EXPECT_EQ(layer->TileDict.size(), 2u);  // the map starts over
    EXPECT_EQ(rock->CellPos, (Vec3Int{1, 2, 0}));
    // Cells are rounded down, not towards zero: x -0.5 belongs to cell -1, while y 0.9 belongs to
    // cell 0.
    EXPECT_EQ(grass->GetCellPosition(), (Vec3Int{-1, 0, 0}));
    EXPECT_EQ(rock->builds, 1);
    auto node = layer->GetNode(Vec3Int{1, 2, 0});
    ASSERT_TRUE(node);
    EXPECT_EQ(node->KTileBase(), rock);
    EXPECT_EQ(node->GetNodeName(), "Rock");
    EXPECT_FALSE(node->GetIsWalkable());
    EXPECT_TRUE(layer->GetNode(Vec3Int{-1, 0, 0})->GetIsWalkable());
    EXPECT_EQ(layer->GetNode(Vec3Int{3, 3, 0}), nullptr);

    std::string text = layer->LogText();
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text.rfind("GridLayer: Layer\n", 0), 0u);
    EXPECT_NE(text.find("Key: (1, 2, 0) Value: Rock\n"), std::string::npos);
}

// Both positions round down to cell (0, 0, 0). Build has to refuse the second tile instead of
// silently replacing the first.
TEST_F(GridLayerTest, TwoTilesInOneCellAreAnError) {
    PlaceTile("A", {0.2f, 0.2f, 0});
    PlaceTile("B", {0.8f, 0.1f, 0});
    try {
        layer->Build();
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: (0, 0, 0)");
    }
}

TEST_F(GridLayerTest, FillEmptyTilesCoversTheInclusiveRectangle) {
    layer->gridMin = {0, 0};
    // Rounds down to cell (2, 1), and both ends count: 3 columns times 2 rows make the 6 nodes
    // expected below.
    layer->gridMax = {2.9f, 1.5f};
    PlaceTile("Wall", {1, 1, 0}, false);
    layer->Build();
    layer->FillEmptyTiles();
    EXPECT_EQ(layer->TileDict.size(), 6u);
    for (int x = 0; x <= 2; ++x)
        for (int y = 0; y <= 1; ++y) ASSERT_TRUE(layer->GetNode(Vec3Int{x, y, 0})) << x << "," << y;
    EXPECT_EQ(layer->GetNode(Vec3Int{1, 1, 0})->GetNodeName(), "Wall");  // kept, not overwritten
    EXPECT_EQ(layer->GetNode(Vec3Int{0, 0, 0})->GetNodeName(), "Null");
    // SizeX is the distance between the bounds, 2, and not the number of columns, which is 3.
    EXPECT_EQ(layer->SizeX(), 2);
}

TEST_F(GridLayerTest, AddAndRemoveTilesAtRunTime) {
    // One row of three cells, so a wall in the middle cuts the only way from x 0 to x 2.
    layer->gridMax = {2, 0};
    layer->Build();
    layer->FillEmptyTiles();
    auto emptyNode = layer->GetNode(Vec3Int{1, 0, 0});

    TestTile* wall = PlaceTile("Wall", {1, 0, 0}, false, false);
    layer->AddTile(wall);
    EXPECT_NE(layer->GetNode(Vec3Int{1, 0, 0}), emptyNode);  // replaced
    EXPECT_EQ(wall->CellPos, (Vec3Int{1, 0, 0}));
    EXPECT_EQ(wall->builds, 1);
    EXPECT_FALSE(PathHelper::HasPath({0, 0, 0}, {2, 0, 0},
                                     PathHelper::ConvertTileNodeToPathNoteDict(layer->TileDict)));

    layer->RemoveTile(wall);
    // Removing a tile leaves an empty, walkable node in its cell, not a hole in the map, so the
    // path opens again.
    EXPECT_EQ(layer->GetNode(Vec3Int{1, 0, 0})->GetNodeName(), "Null");
    EXPECT_TRUE(PathHelper::HasPath({0, 0, 0}, {2, 0, 0},
                                    PathHelper::ConvertTileNodeToPathNoteDict(layer->TileDict)));

    // A tile whose cell has no entry changes nothing.
    TestTile* stray = PlaceTile("Stray", {9, 9, 0}, true, false);
    // The tile was not added to the layer, so its cell is set by hand. (9, 9) lies outside the
    // filled row, and RemoveTile must not create a node there.
    stray->SetCellPosition({9, 9, 0});
    layer->RemoveTile(stray);
    EXPECT_EQ(layer->TileDict.size(), 3u);
    EXPECT_EQ(layer->GetNode(Vec3Int{9, 9, 0}), nullptr);
}

TEST_F(GridLayerTest, CellsFollowTheLayoutAndTheWorldPose) {
    GridLayout* layout = layer->Grid();
    layout->cellSize = {2, 2, 1};
    layout->cellGap = {0.5f, 0, 0};
    layerObject->GetTransform().SetPosition({10, 0, 0});
    // The pitch is size plus gap: 2.5 along x and 2 along y. So x 2.4 is still cell 0 and 2.5
    // starts cell 1, while y 3.9 gives cell 1 and -0.1 gives cell -1.
    EXPECT_EQ(layer->GetGridLocalPosition({2.4f, 3.9f, 0}), (Vec3Int{0, 1, 0}));
    EXPECT_EQ(layer->GetGridLocalPosition({2.5f, -0.1f, 0}), (Vec3Int{1, -1, 0}));
    // The layer stands at x 10, so world x 12.6 is local 2.6, which is cell 1.
    EXPECT_EQ(layer->GetGridWorldPosition({12.6f, 0.5f, 0}), (Vec3Int{1, 0, 0}));
    layer->gridMax = {1, 0};
    layer->FillEmptyTiles();
    EXPECT_EQ(layer->GetNode(Vec3{12.6f, 0.5f, 0}), layer->GetNode(Vec3Int{1, 0, 0}));

    layout->cellSize = {0, 1, 1};
    layout->cellGap = {0, 0, 0};
    // Dividing by a pitch of 0 would give no usable cell, so the axis falls back to 0 whatever the
    // position.
    EXPECT_EQ(layer->GetGridLocalPosition({1e30f, 0.5f, 0}).x, 0);  // no pitch: no cells along x
}

// A tile is needed here, since its cell is what Build has to compute from the layout.
TEST_F(GridLayerTest, LayerWithoutLayoutReportsIt) {
    layer->grid = nullptr;
    PlaceTile("A", {0, 0, 0});
    try {
        layer->Build();
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "GridLayer 'Layer' has no grid layout.");
    }
}
