// The game's speed on a mid-game stage (ten active shooters, the board full of
// balls) against bare Box2D with the same board and the same balls, and heap
// allocations per frame, with nobody touching the grid. Five runs, each a
// stretch of the game and then the same stretch on the bare board: the balls
// in play when the game's stretch began, and on each frame the balls the game
// brought into play, where and as fast as they came, and those it took out.
// The median of the five ratios counts. The earlier reference, as many balls
// dropped at rest and spread evenly, is printed beside it.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/play/BenchSupport.h"
#include "bench/play/HeapCounter.h"
#include "bench/play/MidGame.h"
#include "bench/play/PlaySession.h"
#include "bench/play/RawBoard.h"
#include "engine/physics/Box2DAccess.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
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

b2Body* BodyOf(const Project::BallBase& ball) {
    engine::RigidBody* rb = ball.Rb();
    b2Body* body = rb ? engine::Box2DAccess::Body(*rb) : nullptr;
    return body && body->GetType() == b2_dynamicBody && body->GetFixtureList() ? body : nullptr;
}

play::BallState StateOf(const b2Body& body) {
    return {body.GetPosition(), body.GetLinearVelocity(), body.GetAngle(), body.GetAngularVelocity()};
}

// Which balls each frame brought into and took out of play. A pooled ball
// comes back as the same object, often with its body at the same address, so
// a ball that moved farther in one frame than any ball falls counts as a new one.
class BallRecorder {
public:
    void Begin() {
        recording_ = {};
        seen_.clear();
        for (const auto* ball : Project::BallStatic::ActiveBallList)
            if (b2Body* body = ball ? BodyOf(*ball) : nullptr) {
                seen_[ball] = {body, body->GetPosition(), recording_.start.size()};
                recording_.start.push_back(StateOf(*body));
            }
        count_ = recording_.start.size();
    }
    void AfterFrame() {
        auto& frame = recording_.frames.emplace_back();
        next_.clear();
        for (const auto* ball : Project::BallStatic::ActiveBallList) {
            b2Body* body = ball ? BodyOf(*ball) : nullptr;
            if (!body) continue;
            auto it = seen_.find(ball);
            if (it != seen_.end() && it->second.body == body &&
                (it->second.position - body->GetPosition()).LengthSquared() <= kJump * kJump) {
                next_[ball] = {body, body->GetPosition(), it->second.number};
                seen_.erase(it);
                continue;
            }
            next_[ball] = {body, body->GetPosition(), count_++};
            frame.added.push_back(StateOf(*body));
        }
        // What is left was taken out of play, or came back as a new ball.
        for (const auto& [ball, seen] : seen_) frame.removed.push_back(seen.number);
        seen_.swap(next_);
    }
    const play::BallRecording& Recording() const { return recording_; }

private:
    static constexpr float kJump = 1.0f;
    struct Seen {
        b2Body* body;
        b2Vec2 position;
        size_t number;
    };
    play::BallRecording recording_;
    std::unordered_map<const Project::BallBase*, Seen> seen_, next_;
    size_t count_ = 0;
};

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

    // Bare copies of the board, made from the game's own physics world: one
    // replays the game's balls, one keeps as many dropped evenly.
    std::unique_ptr<play::RawBoard> raw, even;
    if (!Project::BallStatic::ActiveBallList.empty()) {
        auto* body = Project::BallStatic::ActiveBallList.front()->Owner().GetComponent<engine::RigidBody>();
        auto& physics = session.World().Get<engine::PhysicsSystem>();
        if (b2Body* ball = body ? engine::Box2DAccess::Body(*body) : nullptr) {
            auto copy = [&] {
                return std::make_unique<play::RawBoard>(engine::Box2DAccess::World(physics), *ball,
                                                        physics.VelocityIterations(),
                                                        physics.PositionIterations());
            };
            raw = copy();
            even = copy();
        }
    }
    if (!raw) {
        std::fprintf(stderr, "bench_game: no ball in play to copy the board from\n");
        return 1;
    }

    std::vector<double> ratios, speeds, rawSpeeds, allocations, rawBalls, evenRatios;
    std::vector<double> gameStepUs, rawStepUs, restUs;
    const engine::Time& time = session.World().GetTime();
    const b2World& gameWorld = engine::Box2DAccess::World(session.World().Get<engine::PhysicsSystem>());
    double ballSum = 0;
    size_t peakBalls = 0;
    BallRecorder recorder;
    for (int run = 0; run < kRuns; ++run) {
        uint64_t frameAllocations = 0;
        double runBalls = 0;
        int64_t gameNs = 0;
        double stepMs = 0;
        int steps = 0;
        recorder.Begin();
        for (int f = 0; f < kMeasuredFrames; ++f) {
            uint64_t before = play::ReadHeapCounter().allocations;
            double fixedBefore = time.FixedTime();
            gameNs += step();
            frameAllocations += play::ReadHeapCounter().allocations - before;
            // A 1/60 s frame holds at most one 1/50 s step: Box2D's timing of
            // its last one is this frame's.
            int stepped = static_cast<int>(std::lround((time.FixedTime() - fixedBefore) / time.FixedDelta()));
            stepMs += stepped * gameWorld.GetProfile().step;
            steps += stepped;
            recorder.AfterFrame();
            size_t balls = Project::BallStatic::ActiveBallList.size();
            runBalls += static_cast<double>(balls);
            peakBalls = std::max(peakBalls, balls);
        }
        double wall = static_cast<double>(gameNs) * 1e-9;
        allocations.push_back(static_cast<double>(frameAllocations) / kMeasuredFrames);
        ballSum += runBalls;
        double speed = kMeasuredFrames * play::PlaySession::kFrameSeconds / wall;
        play::ReplayResult bare = raw->Replay(recorder.Recording());
        double rawSpeed = play::PlaySession::kFrameSeconds * 1000 / bare.frameMs;
        speeds.push_back(speed);
        rawSpeeds.push_back(rawSpeed);
        rawBalls.push_back(bare.meanBalls);
        gameStepUs.push_back(stepMs * 1000 / std::max(1, steps));
        rawStepUs.push_back(bare.stepMs * 1000);
        restUs.push_back((wall - stepMs * 1e-3) * 1e6 / kMeasuredFrames);
        ratios.push_back(speed / rawSpeed);
        double evenMs = even->Measure(static_cast<size_t>(runBalls / kMeasuredFrames + 0.5));
        evenRatios.push_back(speed * evenMs / (play::PlaySession::kFrameSeconds * 1000));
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
    std::printf("bare Box2D's balls in play on average, each run: %s\n", list(rawBalls, 0).c_str());
    std::printf("Box2D's step as Box2D times it, us, each run: in the game %s; bare %s\n",
                list(gameStepUs, 0).c_str(), list(rawStepUs, 0).c_str());
    std::printf("the game's frame beside its Box2D step, us, each run: %s\n", list(restUs, 1).c_str());
    std::printf("ratio, each run: %s\n", list(ratios, 2).c_str());
    std::printf("ratio against as many balls dropped at rest and spread evenly, each run: %s\n",
                list(evenRatios, 2).c_str());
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
