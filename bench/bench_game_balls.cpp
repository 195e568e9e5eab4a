// How many balls the board carries within 1.0 ms of game step per frame: the
// game's own balls (engine objects, hooks, collectors that pay) against bare
// Box2D bodies on a copy of the same board (every fixed body of the game's
// physics world, the same ball shape, gravity, step and iterations). Balls
// are topped up every frame to the count under test, dropped at the shooters'
// height; each count is timed over a stretch after the board has filled.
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
constexpr int kSettleFrames = 180;
constexpr int kTimedFrames = 240;
constexpr float kDropY = 4.6f;
constexpr float kDropHalfWidth = 2.4f;
constexpr double kTargetShare = 0.85;

// The n-th drop point: spread evenly over the width and a little in height.
b2Vec2 DropPoint(uint64_t n) {
    double u = std::fmod(0.5 + static_cast<double>(n) * 0.6180339887498949, 1.0);
    double v = std::fmod(static_cast<double>(n) * 0.7548776662466927, 1.0);
    return {static_cast<float>((u * 2 - 1) * kDropHalfWidth), kDropY - static_cast<float>(v) * 0.4f};
}

// Mean frame time in ms with `count` balls kept in play.
class Board {
public:
    virtual ~Board() = default;
    virtual double Measure(size_t count) = 0;
};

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

// The fixed bodies and one ball of the game's world, copied into a world of
// its own that nothing else touches.
class RawBoard : public Board, public b2ContactListener {
public:
    RawBoard(b2World& game, const b2Body& ballBody, int velocityIterations, int positionIterations)
        : world_(game.GetGravity()),
          velocityIterations_(velocityIterations),
          positionIterations_(positionIterations) {
        world_.SetContactListener(this);
        for (const b2Body* body = game.GetBodyList(); body; body = body->GetNext()) {
            if (body->GetType() == b2_dynamicBody) continue;
            b2BodyDef def;
            def.position = body->GetPosition();
            def.angle = body->GetAngle();
            b2Body* copy = world_.CreateBody(&def);
            for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd = Copy(*f);
                copy->CreateFixture(&fd);
                if (f->IsSensor()) continue;
                lowest_ = std::min(lowest_, f->GetAABB(0).lowerBound.y);
            }
        }
        ballDef_.type = b2_dynamicBody;
        ballDef_.gravityScale = ballBody.GetGravityScale();
        ballDef_.linearDamping = ballBody.GetLinearDamping();
        ballDef_.angularDamping = ballBody.GetAngularDamping();
        ballDef_.bullet = ballBody.IsBullet();
        ballDef_.fixedRotation = ballBody.IsFixedRotation();
        const b2Fixture* ballFixture = ballBody.GetFixtureList();
        ballFixture_ = Copy(*ballFixture);
        ballShape_ = *static_cast<const b2CircleShape*>(ballFixture->GetShape());
        ballFixture_.shape = &ballShape_;
    }

    double Measure(size_t count) override {
        double total = 0;
        for (int f = 0; f < kSettleFrames + kTimedFrames; ++f) {
            auto start = Clock::now();
            TopUp(count);
            accumulator_ += play::PlaySession::kFrameSeconds;
            while (accumulator_ >= kFixedStep) {
                accumulator_ -= kFixedStep;
                world_.Step(kFixedStep, velocityIterations_, positionIterations_);
                Collect();
            }
            if (f >= kSettleFrames)
                total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        }
        return total / kTimedFrames;
    }

    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (a->IsSensor() && b->GetBody()->GetType() == b2_dynamicBody) collected_.push_back(b->GetBody());
        if (b->IsSensor() && a->GetBody()->GetType() == b2_dynamicBody) collected_.push_back(a->GetBody());
    }

private:
    static constexpr float kFixedStep = 0.02f;

    static b2FixtureDef Copy(const b2Fixture& f) {
        b2FixtureDef fd;
        fd.shape = f.GetShape();
        fd.friction = f.GetFriction();
        fd.restitution = f.GetRestitution();
        fd.density = f.GetDensity();
        fd.isSensor = f.IsSensor();
        fd.filter = f.GetFilterData();
        return fd;
    }
    void TopUp(size_t count) {
        while (balls_.size() < count) {
            ballDef_.position = DropPoint(drops_++);
            b2Body* ball = world_.CreateBody(&ballDef_);
            ball->CreateFixture(&ballFixture_);
            balls_.push_back(ball);
        }
    }
    // Balls that reached a collector, or fell past the board, leave play.
    void Collect() {
        for (b2Body* ball : balls_)
            if (ball->GetPosition().y < lowest_ - 1) collected_.push_back(ball);
        std::sort(collected_.begin(), collected_.end());
        collected_.erase(std::unique(collected_.begin(), collected_.end()), collected_.end());
        for (b2Body* ball : collected_) {
            balls_.erase(std::find(balls_.begin(), balls_.end(), ball));
            world_.DestroyBody(ball);
        }
        collected_.clear();
    }

    b2World world_;
    int velocityIterations_, positionIterations_;
    b2BodyDef ballDef_;
    b2FixtureDef ballFixture_;
    b2CircleShape ballShape_;
    std::vector<b2Body*> balls_, collected_;
    float lowest_ = 1e9f;
    double accumulator_ = 0;
    uint64_t drops_ = 0;
};

// The largest count whose frame stays within the budget, to about 3%.
size_t PeakBalls(Board& board) {
    size_t low = 0, high = 25;
    while (board.Measure(high) <= kBudgetMs) {
        low = high;
        high *= 2;
        if (high > 20000) return low;
    }
    while (high - low > std::max<size_t>(2, low / 32)) {
        size_t mid = (low + high) / 2;
        (board.Measure(mid) <= kBudgetMs ? low : high) = mid;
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
    if (!Project::BallStatic::BallCatalog) {
        std::fprintf(stderr, "bench_game_balls: the game has no ball catalog\n");
        return 1;
    }

    Project::BallBase* sample = Project::BallStatic::BallCatalog->GetSpawnedBall(0);
    auto* body = sample ? sample->Owner().GetComponent<engine::RigidBody>() : nullptr;
    sample->Owner().SetActive(true);
    session.Frame(ok, error);
    if (!body || !body->Box2DBody()) {
        std::fprintf(stderr, "bench_game_balls: a ball has no body\n");
        return 1;
    }
    auto& physics = session.World().Get<engine::PhysicsSystem>();
    RawBoard raw(physics.Box2DWorld(), *body->Box2DBody(), physics.VelocityIterations(),
                 physics.PositionIterations());
    session.World().Destroy(&sample->Owner());

    GameBoard game(session);
    size_t ours = PeakBalls(game);
    size_t bare = PeakBalls(raw);
    double share = bare ? static_cast<double>(ours) / static_cast<double>(bare) : 0;
    play::PrintTableRow("balls within 1.0 ms per frame", "result", "target", "met");
    play::PrintTableRow("the game", std::to_string(ours), "", "");
    play::PrintTableRow("raw Box2D, same board", std::to_string(bare), "", "");
    play::PrintTableRow("share", play::Fixed(share, 2), ">= 0.85", share >= kTargetShare ? "yes" : "no");
    session.Finish();
    return 0;
}
