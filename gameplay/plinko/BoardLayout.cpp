/*
 * Turns the numbers of a BoardLayout into pegs, walls, dividers, collectors and a fail-safe.
 * BuildBoard validates before it creates anything, so a rejected layout leaves no half-built board
 * in the world. Width settles every position across, while the last peg row settles the
 * collectors, and through them the walls' foot and the fail-safe. The BoardPieces builders make
 * the objects; this code places them and gathers their components into BoardParts.
 */
#include "gameplay/plinko/BoardLayout.h"

#include <stdexcept>

#include "gameplay/plinko/BallCollector.h"
#include "gameplay/plinko/BallCollectorController.h"
#include "gameplay/plinko/BoardPieces.h"
#include "gameplay/plinko/FailSafe.h"
#include "gameplay/plinko/PoleController.h"

namespace Project {

namespace {

constexpr float kDividerWidth = 0.06f;
// Dividers stop short of the collectors' top, so a ball balanced on one is
// already inside a collector.
constexpr float kDividerDrop = 0.15f;
constexpr float kWallAboveTop = 1.5f;
// Free space beside the outer pegs, in ball diameters: wide enough that a
// ball can never wedge between a peg and a wall.
constexpr float kWallClearance = 1.3f;

// Trims the six decimals of std::to_string for messages: 0.150000 becomes 0.15, and 2.000000 loses
// its zeros and then the bare point, giving 2.
std::string Num(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

float BoardLayout::Width() const {
    // With the defaults the outer peg stands at 0.8 * 7 / 2 = 2.8. Adding the radius 0.11 and the
    // clearance 1.3 * 0.26 = 0.338 gives a half width of 3.248, so 6.496 in all.
    float outerPeg = spacingX * static_cast<float>(columns - 1) / 2;
    return 2 * (outerPeg + pegRadius + kWallClearance * 2 * BoardPieces::kBallRadius);
}

std::string BoardLayout::Validate() const {
    const float ball = 2 * BoardPieces::kBallRadius;
    if (rows < 1) return "rows must be at least 1, not " + std::to_string(rows);
    if (columns < 2) return "columns must be at least 2, not " + std::to_string(columns);
    // The float checks are written as negated comparisons so that NaN, which fails every
    // comparison, is rejected too.
    if (!(pegRadius > 0)) return "pegRadius must be above 0, not " + Num(pegRadius);
    if (!(spacingY > 2 * pegRadius)) return "spacingY " + Num(spacingY) + " lets the rows of pegs touch";
    if (!(spacingX - 2 * pegRadius > kWallClearance * ball))
        return "spacingX " + Num(spacingX) + " leaves no room for a ball between the pegs";
    if (collectorMultipliers.empty()) return "collectorMultipliers is empty";
    // Each collector's share of the width must hold a ball beside a divider: 6.496 / 7 is about
    // 0.928, less 0.06 leaves 0.868 against a ball of 0.26.
    float bin = Width() / static_cast<float>(collectorMultipliers.size());
    if (!(bin - kDividerWidth > ball))
        return std::to_string(collectorMultipliers.size()) + " collectors are too narrow for a ball";
    // Otherwise the divider height, collectorHeight minus this drop, would be zero or negative.
    if (!(collectorHeight > kDividerDrop)) return "collectorHeight must be above " + Num(kDividerDrop);
    if (!(gapBelowPegs >= 0)) return "gapBelowPegs must not be negative";
    if (!(wallThickness > 0)) return "wallThickness must be above 0";
    if (!(failSafeDepth > 0)) return "failSafeDepth must be above 0";
    return {};
}

BoardParts BuildBoard(engine::World& world, engine::SceneObject* parent, const BoardLayout& layout) {
    if (std::string problem = layout.Validate(); !problem.empty())
        throw std::invalid_argument("board layout: " + problem);
    BoardPieces::SetUpLayers(world);
    BoardParts parts;
    const float width = layout.Width();
    const float half = width / 2;

    parts.plinkoRoot = world.CreateObject("Plinko", parent);
    for (int row = 0; row < layout.rows; ++row) {
        bool offset = row % 2 == 1;
        int count = offset ? layout.columns - 1 : layout.columns;
        float y = layout.topY - layout.spacingY * static_cast<float>(row);
        // Each row is centred on x = 0, so one peg fewer shifts an odd row by half a spacing:
        // eight pegs start at -2.8, seven at -2.4, between the pegs above.
        float first = -layout.spacingX * static_cast<float>(count - 1) / 2;
        for (int c = 0; c < count; ++c) {
            engine::SceneObject* peg = BoardPieces::MakePeg(world, parts.plinkoRoot, layout.pegRadius);
            peg->GetTransform().SetLocalPosition({first + layout.spacingX * static_cast<float>(c), y, 0});
            parts.pegs.push_back(peg->GetComponent<PoleController>());
        }
    }

    const float collectorTop = layout.CollectorTopY();
    const float collectorBottom = collectorTop - layout.collectorHeight;
    parts.wallRoot = world.CreateObject("Walls", parent);
    const float wallTop = layout.topY + kWallAboveTop;
    // The walls run from the collectors' bottom to above the first row. By default that is from
    // -4.0 to 5.1, a height of 9.1 centred on 0.55.
    const float wallHeight = wallTop - collectorBottom;
    for (float side : {-1.0f, 1.0f}) {
        engine::SceneObject* wall =
            BoardPieces::MakeWall(world, parts.wallRoot, {layout.wallThickness, wallHeight});
        // Moved out by half the thickness, so the wall's inner face lies exactly on the board's
        // half width.
        wall->GetTransform().SetLocalPosition(
            {side * (half + layout.wallThickness / 2), collectorBottom + wallHeight / 2, 0});
    }
    const size_t n = layout.collectorMultipliers.size();
    const float bin = width / static_cast<float>(n);
    const float dividerHeight = layout.collectorHeight - kDividerDrop;
    // Starts at 1 because the side walls close the outer collectors: seven collectors take six
    // dividers, a single one takes none.
    for (size_t i = 1; i < n; ++i) {
        engine::SceneObject* divider =
            BoardPieces::MakeWall(world, parts.wallRoot, {kDividerWidth, dividerHeight});
        divider->SetName("Divider");
        divider->GetTransform().SetLocalPosition(
            {-half + bin * static_cast<float>(i), collectorBottom + dividerHeight / 2, 0});
    }

    engine::SceneObject* collectorRoot = world.CreateObject("Collectors", parent);
    parts.collectorController = collectorRoot->AddComponent<BallCollectorController>();
    for (size_t i = 0; i < n; ++i) {
        engine::SceneObject* collector = BoardPieces::MakeCollector(
            world, collectorRoot, layout.collectorMultipliers[i], {bin, layout.collectorHeight});
        // A collector's origin is its top edge, not its centre, hence collectorTop for y. Across,
        // the half step centres it in its share of the width.
        collector->GetTransform().SetLocalPosition(
            {-half + bin * (static_cast<float>(i) + 0.5f), collectorTop, 0});
        parts.collectors.push_back(collector->GetComponent<BallCollector>());
    }

    // Reaches well past the walls, about 14.1 wide for a board of 6.5, to catch balls that got
    // outside them.
    engine::SceneObject* failSafe =
        BoardPieces::MakeFailSafe(world, parent, {width + 8 * layout.wallThickness + 6, 1});
    failSafe->GetTransform().SetLocalPosition({0, collectorBottom - layout.failSafeDepth, 0});
    parts.failSafe = failSafe->GetComponent<FailSafe>();
    return parts;
}

}  // namespace Project
