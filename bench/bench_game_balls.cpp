// How many balls the board carries within 1.0 ms of game step per frame: the
// game's own balls (engine objects, hooks, collectors that pay) against bare
// Box2D bodies on a copy of the same board (every fixed body of the game's
// physics world, the same ball shape, gravity, step and iterations). Balls
// are topped up every frame to the count under test, dropped at the shooters'
// height; each count is timed over a stretch after the board has filled. The
// stage's features are locked for it, as the copy has none of their effects.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/play/BenchSupport.h"
#include "bench/play/MidGame.h"
#include "bench/play/PlaySession.h"
#include "bench/play/RawBoard.h"
#include "engine/physics/Box2DAccess.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/plinko/BallCatalog.h"
#include "gameplay/plinko/BallStatic.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kBudgetMs = 1.0;
constexpr double kTargetShare = 0.9;
constexpr int kRuns = 5;

using play::Board;
using play::DropPoint;
using play::kSettleFrames;
using play::kTimedFrames;
using play::RawBoard;

class GameBoard : public Board {
public:
    explicit GameBoard(play::PlaySession& session) : session_(session) {}
    double Measure(size_t count) override {
        double total = 0;
        for (int f = 0; f < kSettleFrames + kTimedFrames; ++f) {
            TopUp(count);
            bool ok = true;
            std::string error;
            int64_t ns = session_.Frame(ok, error);
            if (f >= kSettleFrames) total += static_cast<double>(ns) / 1e6;
        }
        return total / kTimedFrames;
    }

private:
    void TopUp(size_t count) {
        while (Project::BallStatic::ActiveBallList.size() < count) {
            Project::BallBase* ball = Project::BallStatic::BallCatalog->GetSpawnedBall(0);
            if (!ball) return;
            b2Vec2 at = DropPoint(drops_++);
            ball->Owner().GetTransform().SetPosition({at.x, at.y, 0});
            ball->Owner().SetActive(true);
        }
    }
    play::PlaySession& session_;
    uint64_t drops_ = 0;
};

// One stretch can be slowed by the machine (other work on it, a save file
// replaced); the middle of five decides.
double MedianMeasure(Board& board, size_t count) {
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) runs.push_back(board.Measure(count));
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// The largest count whose frame stays within the budget, to about 3%.
size_t PeakBalls(Board& board) {
    size_t low = 0, high = 25;
    while (MedianMeasure(board, high) <= kBudgetMs) {
        low = high;
        high *= 2;
        if (high > 20000) return low;
    }
    while (high - low > std::max<size_t>(2, low / 32)) {
        size_t mid = (low + high) / 2;
        (MedianMeasure(board, mid) <= kBudgetMs ? low : high) = mid;
    }
    return low;
}

}  // namespace

int main() {
    play::ScratchFolder folder("pegfall-bench-balls");
    play::MidGame mid;
    mid.activeShooters = 0;  // only the balls under test are in play
    play::PlaySession session;
    std::string error;
    if (!session.Start({.dataDir = folder.Path().string(),
                        .seed = 1,
                        .beforeScene = [&] { mid.WriteRecords(); },
                        .afterScene = {},
                        .mode = play::AutoPlayer::Mode::PopupsOnly},
                       error)) {
        std::fprintf(stderr, "bench_game_balls: %s\n", error.c_str());
        return 1;
    }
    bool ok = true;
    for (int f = 0; f < 600 && (Project::ShooterStatic::AllSlotList.empty() || !play::MidGame::HoldStage());
         ++f)
        session.Frame(ok, error);
    // The board rises in after the change; then it stands still.
    for (int f = 0; f < 600; ++f) session.Frame(ok, error);
    // The stage's features would turn one ball into several among the pegs
    // or carry it across the board, which the bare copy cannot do: both
    // boards are measured with pegs, walls and collectors alone.
    play::MidGame::LockFeatures(session.World());
    session.Frame(ok, error);
    if (!Project::BallStatic::BallCatalog) {
        std::fprintf(stderr, "bench_game_balls: the game has no ball catalog\n");
        return 1;
    }

    Project::BallBase* sample = Project::BallStatic::BallCatalog->GetSpawnedBall(0);
    auto* body = sample ? sample->Owner().GetComponent<engine::RigidBody>() : nullptr;
    sample->Owner().SetActive(true);
    // Its collider joins the body at the next physics step, which a frame
    // may not have.
    auto ballBody = [body] { return body ? engine::Box2DAccess::Body(*body) : nullptr; };
    for (int f = 0; f < 10 && body && (!ballBody() || !ballBody()->GetFixtureList()); ++f)
        session.Frame(ok, error);
    if (!ballBody() || !ballBody()->GetFixtureList()) {
        std::fprintf(stderr, "bench_game_balls: a ball has no body\n");
        return 1;
    }
    auto& physics = session.World().Get<engine::PhysicsSystem>();
    RawBoard raw(engine::Box2DAccess::World(physics), *ballBody(), physics.VelocityIterations(),
                 physics.PositionIterations());
    session.World().Destroy(&sample->Owner());

    GameBoard game(session);
    // Each run finds both counts anew; every run's share must reach the target.
    std::vector<double> shares;
    std::string each;
    size_t ours = 0;
    for (int run = 0; run < kRuns; ++run) {
        ours = PeakBalls(game);
        size_t bare = PeakBalls(raw);
        double share = bare ? static_cast<double>(ours) / static_cast<double>(bare) : 0;
        shares.push_back(share);
        each += (each.empty() ? "" : "; ") + std::to_string(ours) + " against " + std::to_string(bare) +
                " (" + play::Fixed(share, 2) + ")";
    }
    double worst = *std::min_element(shares.begin(), shares.end());
    // Both boards at the game's last count, for how far apart they are per frame.
    double gameMs = MedianMeasure(game, ours), bareMs = MedianMeasure(raw, ours);
    std::printf("balls within %.1f ms per frame, the game against raw Box2D, each run: %s\n", kBudgetMs,
                each.c_str());
    std::printf("at %zu balls: the game %.3f ms per frame, raw Box2D %.3f ms\n\n", ours, gameMs, bareMs);
    play::PrintTableRow("measure", "result", "target", "met");
    play::PrintTableRow("balls within 1.0 ms of game step per frame, share of bare Box2D's (worst of 5 runs)",
                        play::Fixed(worst, 2), ">= " + play::Fixed(kTargetShare, 2) + " in each run",
                        worst >= kTargetShare ? "yes" : "no");
    session.Finish();
    return 0;
}
