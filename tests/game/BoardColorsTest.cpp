/*
 * Measures the ball colours against the stage backdrops, the peg colour and each other. Backdrops
 * are read from the stage JSON, ball colours come from the loaded catalog, and the colour helpers
 * turn them into contrast and chroma figures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/io/Files.h"
#include "engine/math/Vec.h"
#include "gameplay/plinko/BallCatalog.h"
#include "gameplay/plinko/BoardPieces.h"

namespace {

using engine::Color;

// Undoes the sRGB curve, which is a straight line near black and a power above it; luminance may
// be summed only from linear channels.
double Linear(float c) {
    return c <= 0.03928f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Color c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

double Contrast(Color a, Color b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How far from grey: the pegs are near white, a ball must be a colour.
float Chroma(Color c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

std::vector<Color> Backdrops() {
    auto read = engine::Files::Read(engine::AssetStore::Folder() / "StageTemplates.json");
    EXPECT_TRUE(read.Ok());
    std::vector<Color> out;
    const nlohmann::json templates = nlohmann::json::parse(read.contents);
    for (const auto& stage : templates.at("stageTemplates")) {
        // The first character is dropped before the rest is parsed as base 16.
        std::string hex = stage.at("backdropColor").get<std::string>();
        out.push_back(Color::FromHex(static_cast<uint32_t>(std::stoul(hex.substr(1), nullptr, 16))));
    }
    return out;
}

TEST(BoardColorsTest, EveryBallLevelStandsOutFromEveryBoardAndFromThePegs) {
    const Project::BallCatalog& catalog = Project::BallCatalog::Load();
    std::vector<Color> boards = Backdrops();
    // With no boards the contrast loop would pass without checking anything.
    ASSERT_FALSE(boards.empty());
    const Color peg = Color::FromHex(Project::BoardPieces::kPegColor);
    ASSERT_LT(Chroma(peg), 0.1f);
    for (int look = 0; look < Project::BoardPieces::kBallLooks; ++look) {
        Color ball = catalog.BallColor(look);
        for (Color board : boards) EXPECT_GE(Contrast(ball, board), 3.0) << "ball look " << look;
        EXPECT_GE(Chroma(ball), 0.3f) << "ball look " << look << " reads as a peg";
        // Comparing with lower looks only covers each pair once.
        for (int other = 0; other < look; ++other) {
            Color o = catalog.BallColor(other);
            float distance = std::fabs(ball.r - o.r) + std::fabs(ball.g - o.g) + std::fabs(ball.b - o.b);
            EXPECT_GT(distance, 0.25f) << "looks " << other << " and " << look << " are alike";
        }
    }
}

}  // namespace
