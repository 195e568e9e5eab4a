/*
 * Builds small text boards and checks the grid search on them, then the node comparison and the
 * priority queue. Rows become a map of nodes, and a returned route is walked cell by cell, so the
 * parameterized tests fix a route's length but not which of several equally short routes is
 * chosen. A route leaves out the start cell and finishes with the end cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gameplay/grid/PathHelper.h"
#include "gameplay/grid/PriorityQueue.h"

using namespace Project;

namespace {

// Present in the map but not walkable, unlike a blank in the rows, which gives no entry at all.
// GetNeighbors still returns such a node, so walkability is a separate test.
struct WallNode : BaseNode {
    using BaseNode::BaseNode;
    bool GetIsWalkable() const override { return false; }
};

// Rows from top (highest y) to bottom: '.' open cell, '#' wall, ' ' no cell,
// 'S' start, 'E' end (both open).
struct Board {
    NodeMap nodes;
    Vec3Int start, end;
};

Board MakeBoard(const std::vector<std::string>& rows) {
    Board b;
    int height = static_cast<int>(rows.size());
    for (int r = 0; r < height; ++r)
        for (int x = 0; x < static_cast<int>(rows[r].size()); ++x) {
            char c = rows[r][x];
            // The first row is the top, so y falls as r grows: with three rows, r = 0 gives y = 2
            // and r = 2 gives y = 0.
            Vec3Int cell{x, height - 1 - r, 0};
            if (c == ' ') continue;
            if (c == '#')
                b.nodes[cell] = std::make_shared<WallNode>(cell);
            else
                b.nodes[cell] = std::make_shared<BaseNode>(cell);
            if (c == 'S') b.start = cell;
            if (c == 'E') b.end = cell;
        }
    return b;
}

// Walks from the start, which the route itself omits, and requires each cell to be one horizontal
// or vertical step from the last. An empty route is right only if start and end coincide.
bool IsConnectedRoute(const Board& b, const CellPath& path) {
    Vec3Int prev = b.start;
    for (Vec3Int cell : path) {
        Vec3Int d = cell - prev;
        if (std::abs(d.x) + std::abs(d.y) != 1 || d.z != 0) return false;
        if (!b.nodes.at(cell)->GetIsWalkable()) return false;
        prev = cell;
    }
    return path.empty() ? b.start == b.end : path.back() == b.end;
}

struct RouteCase {
    // Becomes the suffix of the generated test name, so it must be unique here and use only
    // letters, digits and underscores.
    const char* name;
    std::vector<std::string> rows;
    int expectedLength;  // -1: no route
};

class PathRouteTest : public ::testing::TestWithParam<RouteCase> {};

}  // namespace

TEST_P(PathRouteTest, FindsShortestWalkableRouteOrNone) {
    const RouteCase& c = GetParam();
    Board b = MakeBoard(c.rows);
    std::optional<CellPath> path;
    bool found = PathHelper::TryGetPath(b.start, b.end, b.nodes, path);
    EXPECT_EQ(PathHelper::HasPath(b.start, b.end, b.nodes), found);
    if (c.expectedLength < 0) {
        EXPECT_FALSE(found);
        // Must hold no value at all, because an empty path would mean that start and end are the
        // same cell.
        EXPECT_FALSE(path.has_value());
        return;
    }
    ASSERT_TRUE(found);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(static_cast<int>(path->size()), c.expectedLength);
    EXPECT_TRUE(IsConnectedRoute(b, *path));
}

// Lengths count steps. AroundWall goes from (0,0) up 2, right 3, down 2 and left 1, which makes 8.
// StartIsEnd has no E and relies on the default end being equal to S at (0,0,0). DiagonalBlocked
// has no route because the two cells touch only at a corner.
INSTANTIATE_TEST_SUITE_P(Boards, PathRouteTest,
                         ::testing::Values(RouteCase{"StartIsEnd", {"S"}, 0},
                                           RouteCase{"OpenField", {"...E", "....", "S..."}, 5},
                                           RouteCase{"AroundWall", {"....", ".##.", "S#E."}, 8},
                                           RouteCase{"ThroughGapInMissingCells", {"S. .E", " ...."}, 6},
                                           RouteCase{"WalledOff", {"S#E"}, -1},
                                           RouteCase{"NoCellsBetween", {"S E"}, -1},
                                           RouteCase{"DiagonalOnly", {".E", "S "}, 2},
                                           RouteCase{"DiagonalBlocked", {"#E", "S#"}, -1}),
                         [](const auto& info) { return info.param.name; });

TEST(PathHelperTest, LineGivesStepsAfterStartUpToEnd) {
    Board b = MakeBoard({"S.E"});
    auto path = PathHelper::FindPathAStar(b.start, b.end, b.nodes);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, (CellPath{{1, 0, 0}, {2, 0, 0}}));
    // The search leaves its costs behind; a second search on the same map
    // still finds the same route.
    EXPECT_EQ(PathHelper::FindPathAStar(b.start, b.end, b.nodes), path);
    // One step costs 1, so two steps give 2. The second search must not add to the first one's
    // result, which would give 4.
    EXPECT_EQ(b.nodes.at({2, 0, 0})->GCost, 2);
}

TEST(PathHelperTest, MissingStartOrEndIsAnError) {
    Board b = MakeBoard({"S.E"});
    // The second cell shares x and y with S but lies at z = 1, so depth counts when a cell is
    // looked up.
    for (Vec3Int missing : {Vec3Int{5, 5, 0}, Vec3Int{0, 0, 1}}) {
        try {
            PathHelper::FindPathAStar(missing, b.end, b.nodes);
            ADD_FAILURE() << "no error for start " << missing.ToString();
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()), "Cell " + missing.ToString() + " is not in the node map.");
        }
        EXPECT_THROW(PathHelper::HasPath(b.start, missing, b.nodes), std::out_of_range);
    }
}

// The limit is 100 steps without the start: a row of 101 open cells is solved, a row of 102 is
// not, although it is connected.
TEST(PathHelperTest, ARouteLongerThanTheLimitIsNotFound) {
    struct Case {
        int steps;
        bool found;
    };
    for (Case c : {Case{100, true}, Case{101, false}, Case{150, false}}) {
        std::string row(static_cast<size_t>(c.steps) + 1, '.');
        row.front() = 'S';
        row.back() = 'E';
        Board b = MakeBoard({row});
        auto path = PathHelper::FindPathAStar(b.start, b.end, b.nodes);
        ASSERT_EQ(path.has_value(), c.found) << c.steps << " steps";
        if (c.found) {
            ASSERT_EQ(path->size(), static_cast<size_t>(c.steps));
            EXPECT_EQ(path->front(), (Vec3Int{1, 0, 0}));
            EXPECT_EQ(path->back(), (Vec3Int{c.steps, 0, 0}));
        }
        // Holds a value beforehand, so a failed search passes only if TryGetPath clears it.
        std::optional<CellPath> tried = CellPath{};
        EXPECT_EQ(PathHelper::TryGetPath(b.start, b.end, b.nodes, tried), c.found) << c.steps;
        EXPECT_EQ(tried.has_value(), c.found) << c.steps;
        EXPECT_EQ(PathHelper::HasPath(b.start, b.end, b.nodes), c.found) << c.steps;
    }
}

// Links are followed backwards from the end for at most 100 cells, so the part near the start is
// lost: of cells 1 to 150, cells 51 to 150 remain.
TEST(PathHelperTest, FinalizedPathOfALongChainKeepsItsLast100Cells) {
    std::vector<std::shared_ptr<BaseNode>> chain;
    for (int x = 0; x <= 150; ++x) {
        chain.push_back(std::make_shared<BaseNode>(Vec3Int{x, 0, 0}));
        if (x > 0) chain.back()->ConnectedBaseNode = chain[static_cast<size_t>(x) - 1];
    }
    CellPath path = PathHelper::GetFinalizedPath(*chain.back(), *chain.front());
    ASSERT_EQ(path.size(), 100u);
    EXPECT_EQ(path.front(), (Vec3Int{51, 0, 0}));
    EXPECT_EQ(path.back(), (Vec3Int{150, 0, 0}));
}

// The walk also ends at a node without a predecessor, and that node is included. A start that is
// reached is left out, so tracing a node to itself gives an empty path.
TEST(PathHelperTest, FinalizedPathStopsWhereTheChainEnds) {
    auto a = std::make_shared<BaseNode>(Vec3Int{0, 0, 0});
    auto b = std::make_shared<BaseNode>(Vec3Int{1, 0, 0});
    auto unrelatedStart = std::make_shared<BaseNode>(Vec3Int{9, 9, 0});
    b->ConnectedBaseNode = a;
    EXPECT_EQ(PathHelper::GetFinalizedPath(*b, *unrelatedStart), (CellPath{{0, 0, 0}, {1, 0, 0}}));
    EXPECT_TRUE(PathHelper::GetFinalizedPath(*a, *a).empty());
}

// With a map the order is right, left, up, down. The wall at (1,2) is listed too, and positions
// without a node are skipped, which leaves the corner 2 neighbours.
TEST(PathHelperTest, NeighboursComeInFixedOrder) {
    Board b = MakeBoard({".#.", "...", "..."});
    auto found = PathHelper::GetNeighbors(*b.nodes.at({1, 1, 0}), b.nodes);
    std::vector<Vec3Int> cells;
    for (auto& n : found) cells.push_back(n->NodePosition);
    EXPECT_EQ(cells, (std::vector<Vec3Int>{{2, 1, 0}, {0, 1, 0}, {1, 2, 0}, {1, 0, 0}}));
    EXPECT_EQ(PathHelper::GetNeighbors(*b.nodes.at({0, 0, 0}), b.nodes).size(), 2u);

    cells.clear();
    // From a bare position, with no map to consult, four fresh nodes come back at the same z, and
    // in another order: up, down, left, right.
    for (auto& n : PathHelper::GetNeighbors(Vec3Int{5, 5, 2})) {
        cells.push_back(n->NodePosition);
        EXPECT_EQ(n->GCost, 0);
        EXPECT_FALSE(n->ConnectedBaseNode.lock());
    }
    EXPECT_EQ(cells, (std::vector<Vec3Int>{{5, 6, 2}, {5, 4, 2}, {4, 5, 2}, {6, 5, 2}}));
}

TEST(PathHelperTest, DistanceIgnoresDepth) {
    BaseNode a({-2, 3, 7}), b({4, -1, -5});
    EXPECT_EQ(PathHelper::GetDistance(a, b), 10);
}

// GCost decides before HCost and their sum plays no part: (1,5) comes before (2,0) although 6 is
// more than 2. On equal costs a node without a predecessor comes first; otherwise the predecessors
// are compared.
TEST(BaseNodeTest, ComparesByCostsThenPredecessors) {
    auto make = [](int g, int h) {
        auto n = std::make_shared<BaseNode>(Vec3Int{});
        n->GCost = g;
        n->HCost = h;
        return n;
    };
    auto a = make(1, 5);
    EXPECT_EQ(a->CompareTo(a.get()), 0);
    EXPECT_EQ(a->CompareTo(nullptr), 1);
    EXPECT_EQ(a->CompareTo(make(2, 0).get()), -1);
    EXPECT_EQ(a->CompareTo(make(0, 9).get()), 1);
    EXPECT_EQ(a->CompareTo(make(1, 6).get()), -1);
    EXPECT_EQ(a->CompareTo(make(1, 4).get()), 1);

    auto twin = make(1, 5);
    EXPECT_EQ(a->CompareTo(twin.get()), 0);  // both without predecessor
    auto pred = make(0, 6);
    twin->ConnectedBaseNode = pred;
    EXPECT_EQ(a->CompareTo(twin.get()), -1);
    EXPECT_EQ(twin->CompareTo(a.get()), 1);
    auto cheaperPred = make(0, 5);
    a->ConnectedBaseNode = cheaperPred;
    EXPECT_EQ(a->CompareTo(twin.get()), -1);
    a->ConnectedBaseNode = pred;
    EXPECT_EQ(a->CompareTo(twin.get()), 0);  // the same predecessor
}

// Equal costs send the comparison on to the predecessors, and here both chains run in circles. It
// has to stop and settle on 0.
TEST(BaseNodeTest, PredecessorCyclesCompareEqualInsteadOfLooping) {
    auto a = std::make_shared<BaseNode>(Vec3Int{0, 0, 0});
    auto b = std::make_shared<BaseNode>(Vec3Int{1, 0, 0});
    auto c = std::make_shared<BaseNode>(Vec3Int{2, 0, 0});
    auto d = std::make_shared<BaseNode>(Vec3Int{3, 0, 0});
    a->ConnectedBaseNode = b;
    b->ConnectedBaseNode = a;
    c->ConnectedBaseNode = d;
    d->ConnectedBaseNode = c;
    EXPECT_EQ(a->CompareTo(c.get()), 0);
}

namespace {

// Ordering uses key alone while equality also uses id. That lets the tests tell ties apart and
// shows that Contains goes by equality: (4,'x') is not found although (4,'d') is queued.
struct Key {
    int key;
    char id;
    int CompareTo(const Key& o) const { return key < o.key ? -1 : (key > o.key ? 1 : 0); }
    bool operator==(const Key&) const = default;
};

std::string Drain(PriorityQueue<Key>& q) {
    std::string out;
    while (q.Count() > 0) out += q.Dequeue().id;
    return out;
}

}  // namespace

TEST(PriorityQueueTest, DequeuesSmallestFirst) {
    PriorityQueue<Key> q;
    for (Key k : {Key{5, 'e'}, Key{1, 'a'}, Key{4, 'd'}, Key{2, 'b'}, Key{3, 'c'}}) q.Enqueue(k);
    EXPECT_EQ(q.Count(), 5);
    EXPECT_TRUE(q.Contains(Key{4, 'd'}));
    EXPECT_FALSE(q.Contains(Key{4, 'x'}));
    EXPECT_EQ(Drain(q), "abcde");
}

// Ties do not come out first in, first out, so callers must not rely on insertion order among
// equal keys.
TEST(PriorityQueueTest, EqualKeysStayBelowTheirEqualParent) {
    PriorityQueue<Key> q;
    for (char id : {'a', 'b', 'c'}) q.Enqueue(Key{1, id});
    // a is the root; after it goes, c moves up and stays above its equal child b.
    EXPECT_EQ(Drain(q), "acb");
}

TEST(PriorityQueueTest, DequeueOfEmptyQueueIsAnError) {
    PriorityQueue<Key> q;
    try {
        q.Dequeue();
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Queue is empty.");
    }
}

TEST(PriorityQueueTest, ContainsNodesByIdentity) {
    PriorityQueue<std::shared_ptr<BaseNode>> q;
    auto a = std::make_shared<BaseNode>(Vec3Int{0, 0, 0});
    auto sameCell = std::make_shared<BaseNode>(Vec3Int{0, 0, 0});
    q.Enqueue(a);
    EXPECT_TRUE(q.Contains(a));
    EXPECT_FALSE(q.Contains(sameCell));
}
