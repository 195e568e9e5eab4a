#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/World.h"

namespace Project {

// The looks of the board's pieces: shapes and colours that stand in for art.
// Content registers these builders as templates; the board layout builds its
// pieces with them directly.
struct BoardPieces {
    static constexpr int kBallLayer = 8;
    static constexpr int kBoardLayer = 9;
    static constexpr float kBallRadius = 0.13f;
    // Ball looks with a colour of their own; the catalog repeats the last ones.
    static constexpr int kBallLooks = 10;
    static constexpr uint32_t kPegColor = 0xE8EAF6;  // every ball colour must stand apart from it
    // A cup's body is this share of its slot; its label keeps the margin
    // (world units) from the body's sides.
    static constexpr float kCollectorBodyWidth = 0.92f;
    static constexpr float kCollectorLabelMargin = 0.07f;

    static std::string BallTemplateName(int look) { return "Ball_" + std::to_string(look); }
    static constexpr const char* kPegTemplate = "Peg";
    static constexpr const char* kCollectorTemplate = "Collector";
    static constexpr const char* kSideWallTemplate = "SideWall";
    static constexpr const char* kFailSafeTemplate = "FailSafe";

    static engine::Color BallColor(int look);
    // Tints by total multiplier; the collector picks total modulo their count.
    static std::vector<engine::Color> CollectorColors();

    // Names the layers and lets balls pass through each other, so a full board
    // costs the physics one contact per ball and peg rather than per ball pair.
    static void SetUpLayers(engine::World& world);

    static engine::SceneObject* MakeBall(engine::World& world, engine::SceneObject* parent, int look);
    static engine::SceneObject* MakePeg(engine::World& world, engine::SceneObject* parent,
                                        float radius = 0.11f);
    // A sensor slot of the given size, its top edge at the object's position.
    static engine::SceneObject* MakeCollector(engine::World& world, engine::SceneObject* parent,
                                              int multiplier, engine::Vec2 size = {0.8f, 0.7f});
    static engine::SceneObject* MakeWall(engine::World& world, engine::SceneObject* parent,
                                         engine::Vec2 size = {0.2f, 10.0f});
    static engine::SceneObject* MakeFailSafe(engine::World& world, engine::SceneObject* parent,
                                             engine::Vec2 size = {14.0f, 1.0f});
    // A floating coin amount: "+12" and a coin.
    static engine::SceneObject* MakeCoinNumber(engine::World& world, engine::SceneObject* parent,
                                               float fontSize, engine::Color color);
    // A floating notice (a warning text) without a number.
    static engine::SceneObject* MakeNoticeNumber(engine::World& world, engine::SceneObject* parent,
                                                 engine::Color color);
};

}  // namespace Project
