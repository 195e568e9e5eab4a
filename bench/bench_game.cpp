// The game's speed on a mid-game stage (ten active shooters, the board full of
// balls) against bare Box2D with the same board and as many balls, and heap
// allocations per frame, with nobody touching the grid. Five runs, each a
// stretch of the game and then one of the bare board at the game's mean ball
// count; the median of the five ratios counts.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/play/BenchSupport.h"
#include "bench/play/HeapCounter.h"
#include "bench/play/MidGame.h"
#include "bench/play/PlaySession.h"
#include "bench/play/RawBoard.h"
#include "engine/physics/Box2DAccess.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/plinko/BallStatic.h"
#include "gameplay/shooters/ShooterSlot.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace {

constexpr int kWarmUpFrames = 20 * 60;
constexpr int kMeasuredFrames = 20 * 60;
constexpr int kRuns = 5;
constexpr double kTargetRatio = 0.85;
constexpr double kTargetAllocations = 1;

int ActiveShooters() {
    int count = 0;
    for (const auto& slot : Project::ShooterStatic::ActiveShooterSlotList)
        if (slot && slot->PlacedShooter) ++count;
    return count;
}

}  // namespace

int main() {
    play::ScratchFolder folder("pegfall-bench-game");
    play::MidGame mid;
    play::PlaySession session;
    std::string error;
    bool ok = session.Start({.dataDir = folder.Path().string(),
                             .seed = 1,
                             .beforeScene = [&] { mid.WriteRecords(); },
                             .afterScene = {},
                             .mode = play::AutoPlayer::Mode::PopupsOnly},
                            error);
    if (!ok) {
        std::fprintf(stderr, "bench_game: %s\n", error.c_str());
        return 1;
    }
    // The game's own time: the frame as the app runs it, not the auto-player
    // that answers popups between frames.
    auto step = [&] {
        int64_t ns = session.Frame(ok, error);
        if (!ok) {
            std::fprintf(stderr, "bench_game: %s\n", error.c_str());
            std::exit(1);
        }
        return ns;
    };
    bool grid = false;
    for (int f = 0; f < 600 && !(grid && play::MidGame::HoldStage()); ++f) {
        step();
        if (!grid) grid = mid.AddActiveSlots(session.World());
    }
    for (int f = 0; f < kWarmUpFrames; ++f) step();

    // The bare copy of the board, made from the game's own physics world.
    std::unique_ptr<play::RawBoard> raw;
    if (!Project::BallStatic::ActiveBallList.empty()) {
        auto* body = Project::BallStatic::ActiveBallList.front()->Owner().GetComponent<engine::RigidBody>();
        auto& physics = session.World().Get<engine::PhysicsSystem>();
        if (b2Body* ball = body ? engine::Box2DAccess::Body(*body) : nullptr)
            raw =
                std::make_unique<play::RawBoard>(engine::Box2DAccess::World(physics), *ball,
                                                 physics.VelocityIterations(), physics.PositionIterations());
    }
    if (!raw) {
        std::fprintf(stderr, "bench_game: no ball in play to copy the board from\n");
        return 1;
    }

    std::vector<double> ratios, speeds, rawSpeeds, allocations;
    double ballSum = 0;
    size_t peakBalls = 0;
    for (int run = 0; run < kRuns; ++run) {
        uint64_t before = play::ReadHeapCounter().allocations;
        double runBalls = 0;
        int64_t gameNs = 0;
        for (int f = 0; f < kMeasuredFrames; ++f) {
            gameNs += step();
            size_t balls = Project::BallStatic::ActiveBallList.size();
            runBalls += static_cast<double>(balls);
            peakBalls = std::max(peakBalls, balls);
        }
        double wall = static_cast<double>(gameNs) * 1e-9;
        allocations.push_back(static_cast<double>(play::ReadHeapCounter().allocations - before) /
                              kMeasuredFrames);
        ballSum += runBalls;
        double speed = kMeasuredFrames * play::PlaySession::kFrameSeconds / wall;
        double ms = raw->Measure(static_cast<size_t>(runBalls / kMeasuredFrames + 0.5));
        double rawSpeed = play::PlaySession::kFrameSeconds * 1000 / ms;
        speeds.push_back(speed);
        rawSpeeds.push_back(rawSpeed);
        ratios.push_back(speed / rawSpeed);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    auto list = [](const std::vector<double>& v, int decimals) {
        std::string out;
        for (double x : v) out += (out.empty() ? "" : ", ") + play::Fixed(x, decimals);
        return out;
    };
    double ratio = median(ratios);
    double mostAllocations = *std::max_element(allocations.begin(), allocations.end());
    std::printf("mid-game stage: %d active shooters, %.0f balls in play on average (peak %zu)\n",
                ActiveShooters(), ballSum / (kRuns * kMeasuredFrames), peakBalls);
    std::printf("game seconds per wall second, each run: %s\n", list(speeds, 0).c_str());
    std::printf("bare Box2D, same board and balls, each run: %s\n", list(rawSpeeds, 0).c_str());
    std::printf("ratio, each run: %s\n", list(ratios, 2).c_str());
    std::printf("heap allocations per frame, each run: %s\n\n", list(allocations, 2).c_str());
    play::PrintTableRow("measure", "result", "target", "met");
    play::PrintTableRow("mid-game, game seconds per wall second against bare Box2D (median of 5 runs)",
                        play::Fixed(ratio, 2) + " (" + play::Fixed(median(speeds), 0) + " against " +
                            play::Fixed(median(rawSpeeds), 0) + ")",
                        ">= " + play::Fixed(kTargetRatio, 2), ratio >= kTargetRatio ? "yes" : "no");
    play::PrintTableRow("mid-game, heap allocations per frame (most of 5 runs)",
                        play::Fixed(mostAllocations, 2), "<= " + play::Fixed(kTargetAllocations, 0),
                        mostAllocations <= kTargetAllocations ? "yes" : "no");
    session.Finish();
    return 0;
}
