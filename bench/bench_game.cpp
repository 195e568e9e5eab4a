// The game's speed on a mid-game stage (ten active shooters, the board full of
// balls): game seconds simulated per wall second and heap allocations per
// frame, with nobody touching the grid. The best of three measured stretches
// counts, after a warm-up that fills the board.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/play/BenchSupport.h"
#include "bench/play/HeapCounter.h"
#include "bench/play/MidGame.h"
#include "bench/play/PlaySession.h"
#include "bench/play/RawBoard.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/plinko/BallStatic.h"
#include "gameplay/shooters/ShooterSlot.h"
#include "gameplay/shooters/ShooterStatic.h"

namespace {

constexpr int kWarmUpFrames = 20 * 60;
constexpr int kMeasuredFrames = 30 * 60;
constexpr int kRounds = 3;
constexpr double kTargetSpeed = 300;

int ActiveShooters() {
    int count = 0;
    for (const auto& slot : Project::ShooterStatic::ActiveShooterSlotList)
        if (slot && slot->PlacedShooter) ++count;
    return count;
}

}  // namespace

int main() {
    using Clock = std::chrono::steady_clock;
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
    auto step = [&] {
        session.Frame(ok, error);
        if (!ok) {
            std::fprintf(stderr, "bench_game: %s\n", error.c_str());
            std::exit(1);
        }
    };
    bool grid = false;
    for (int f = 0; f < 600 && !(grid && play::MidGame::HoldStage()); ++f) {
        step();
        if (!grid) grid = mid.AddActiveSlots(session.World());
    }
    for (int f = 0; f < kWarmUpFrames; ++f) step();

    double bestWall = 1e30;
    double allocationsPerFrame = 0, meanBalls = 0;
    size_t peakBalls = 0;
    for (int round = 0; round < kRounds; ++round) {
        uint64_t allocations = play::ReadHeapCounter().allocations;
        double ballSum = 0;
        size_t roundPeak = 0;
        auto start = Clock::now();
        for (int f = 0; f < kMeasuredFrames; ++f) {
            step();
            size_t balls = Project::BallStatic::ActiveBallList.size();
            ballSum += static_cast<double>(balls);
            roundPeak = std::max(roundPeak, balls);
        }
        double wall = std::chrono::duration<double>(Clock::now() - start).count();
        if (wall < bestWall) {
            bestWall = wall;
            allocationsPerFrame =
                static_cast<double>(play::ReadHeapCounter().allocations - allocations) / kMeasuredFrames;
            meanBalls = ballSum / kMeasuredFrames;
            peakBalls = roundPeak;
        }
    }
    // What bare Box2D does with as many balls on a copy of this board: the
    // bound that physics alone puts on the speed.
    double rawSpeed = 0;
    if (!Project::BallStatic::ActiveBallList.empty()) {
        auto* body = Project::BallStatic::ActiveBallList.front()->Owner().GetComponent<engine::RigidBody>();
        auto& physics = session.World().Get<engine::PhysicsSystem>();
        if (body && body->Box2DBody()) {
            play::RawBoard raw(physics.Box2DWorld(), *body->Box2DBody(), physics.VelocityIterations(),
                               physics.PositionIterations());
            double ms = raw.Measure(static_cast<size_t>(meanBalls + 0.5));
            rawSpeed = play::PlaySession::kFrameSeconds * 1000 / ms;
        }
    }
    double gameSeconds = kMeasuredFrames * play::PlaySession::kFrameSeconds;
    double speed = gameSeconds / bestWall;
    std::printf("mid-game stage: %d active shooters, %.0f balls in play on average (peak %zu)\n\n",
                ActiveShooters(), meanBalls, peakBalls);
    play::PrintTableRow("measure", "result", "target", "met");
    play::PrintTableRow("game seconds per wall second", play::Fixed(speed, 0), ">= 300",
                        speed >= kTargetSpeed ? "yes" : "no");
    play::PrintTableRow("raw Box2D, same board and balls: game seconds per wall second",
                        play::Fixed(rawSpeed, 0), "", "");
    play::PrintTableRow("game step per frame (ms)", play::Fixed(bestWall * 1000 / kMeasuredFrames, 3), "",
                        "");
    play::PrintTableRow("heap allocations per frame", play::Fixed(allocationsPerFrame, 1), "", "");
    session.Finish();
    return 0;
}
