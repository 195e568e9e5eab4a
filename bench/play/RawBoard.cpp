/*
 * Rebuilds the board of a running game in a bare Box2D world and times balls on it without the
 * game's own code. Measure keeps a given number of balls in play and takes them out by the board's
 * own rule, while Replay adds and removes them as a recording says. Both turn frame time into
 * fixed physics steps through accumulator_. Balls enter through Add and leave through Remove,
 * which keep balls_, replayed_ and the physics world in agreement.
 */
#include "bench/play/RawBoard.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "bench/play/PlaySession.h"

namespace play {
namespace {

constexpr float kDropY = 4.6f;
constexpr float kDropHalfWidth = 2.4f;

b2FixtureDef Copy(const b2Fixture& f) {
    b2FixtureDef fd;
    // Only borrowed: CreateFixture clones the shape, so it has to live just until that call.
    fd.shape = f.GetShape();
    fd.friction = f.GetFriction();
    fd.restitution = f.GetRestitution();
    fd.density = f.GetDensity();
    fd.isSensor = f.IsSensor();
    fd.filter = f.GetFilterData();
    return fd;
}

}  // namespace

// Spreads the drops evenly without a random generator, so the same n gives the same point. n = 0
// has u = 0.5 and v = 0, which is (0, 4.6); n = 1 has u = 0.118 and v = 0.755, about (-1.83,
// 4.30).
b2Vec2 DropPoint(uint64_t n) {
    double u = std::fmod(0.5 + static_cast<double>(n) * 0.6180339887498949, 1.0);
    double v = std::fmod(static_cast<double>(n) * 0.7548776662466927, 1.0);
    return {static_cast<float>((u * 2 - 1) * kDropHalfWidth), kDropY - static_cast<float>(v) * 0.4f};
}

RawBoard::RawBoard(b2World& game, const b2Body& ballBody, int velocityIterations, int positionIterations)
    : world_(game.GetGravity()),
      velocityIterations_(velocityIterations),
      positionIterations_(positionIterations) {
    // The world keeps this pointer, so the board must not move in memory.
    world_.SetContactListener(this);
    for (const b2Body* body = game.GetBodyList(); body; body = body->GetNext()) {
        // Dynamic bodies are left out, since the board adds balls of its own. The copies keep the
        // default type, static, so even a kinematic body stands still where it was at this moment.
        if (body->GetType() == b2_dynamicBody) continue;
        b2BodyDef def;
        def.position = body->GetPosition();
        def.angle = body->GetAngle();
        b2Body* copy = world_.CreateBody(&def);
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd = Copy(*f);
            copy->CreateFixture(&fd);
            // Sensors stop nothing, so they do not count for the lowest solid edge or the lowest
            // peg, the heights that Collect and BeginContact compare with.
            if (f->IsSensor()) continue;
            lowest_ = std::min(lowest_, f->GetAABB(0).lowerBound.y);
            if (f->GetType() == b2Shape::e_circle) lowestPeg_ = std::min(lowestPeg_, body->GetPosition().y);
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
    // A copy of its own, because balls are made from it long after this call, when the game's ball
    // may be gone. The cast relies on the ball's first fixture being a circle.
    ballShape_ = *static_cast<const b2CircleShape*>(ballFixture->GetShape());
    ballFixture_.shape = &ballShape_;
}

// The first kSettleFrames frames run in full but are not added to the total, so the mean covers
// only a board that has filled up.
double RawBoard::Measure(size_t count) {
    double total = 0;
    for (int f = 0; f < kSettleFrames + kTimedFrames; ++f) {
        auto start = std::chrono::steady_clock::now();
        TopUp(count);
        accumulator_ += play::PlaySession::kFrameSeconds;
        // Time left over stays for the next frame, so a frame may run no step or several while the
        // average rate holds.
        while (accumulator_ >= kFixedStep) {
            accumulator_ -= kFixedStep;
            world_.Step(kFixedStep, velocityIterations_, positionIterations_);
            Collect();
        }
        if (f >= kSettleFrames)
            total +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return total / kTimedFrames;
}

ReplayResult RawBoard::Replay(const BallRecording& recording) {
    // Empties replayed_ as well, so that its indexes start from 0 for this recording. Each ball
    // carries its index plus one, which leaves 0 for a ball without an entry.
    Clear();
    for (const BallState& ball : recording.start) replayed_.push_back(Add(ball, replayed_.size() + 1));
    double total = 0, balls = 0, stepMs = 0;
    int steps = 0;
    for (const auto& frame : recording.frames) {
        auto start = std::chrono::steady_clock::now();
        accumulator_ += play::PlaySession::kFrameSeconds;
        while (accumulator_ >= kFixedStep) {
            accumulator_ -= kFixedStep;
            world_.Step(kFixedStep, velocityIterations_, positionIterations_);
            stepMs += world_.GetProfile().step;
            ++steps;
        }
        // The game's record says which balls leave play, not this board's own rule.
        collected_.clear();
        // The ids are indexes into replayed_, in the order the balls were added. Remove sets an
        // entry to null and does not erase it, so later indexes stay valid and an id that comes
        // twice does nothing the second time.
        for (size_t id : frame.removed)
            if (id < replayed_.size() && replayed_[id]) Remove(replayed_[id]);
        for (const BallState& ball : frame.added) replayed_.push_back(Add(ball, replayed_.size() + 1));
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        balls += static_cast<double>(balls_.size());
    }
    // At least 1, so an empty recording gives zeros and no division by zero.
    double frames = static_cast<double>(std::max<size_t>(1, recording.frames.size()));
    Clear();
    // frameMs is per frame and includes adding and removing balls; stepMs is per physics step,
    // from Box2D's own profile.
    return {.frameMs = total / frames, .stepMs = stepMs / std::max(1, steps), .meanBalls = balls / frames};
}

b2Body* RawBoard::Add(const BallState& state, uintptr_t number) {
    // ballDef_ is shared by all balls, so each field that differs between them is set anew here.
    ballDef_.position = state.position;
    ballDef_.angle = state.angle;
    ballDef_.linearVelocity = state.velocity;
    ballDef_.angularVelocity = state.angularVelocity;
    ballDef_.userData.pointer = number;
    b2Body* ball = world_.CreateBody(&ballDef_);
    ball->CreateFixture(&ballFixture_);
    balls_.push_back(ball);
    return ball;
}

void RawBoard::Remove(b2Body* ball) {
    // Number 3 clears replayed_[2].
    if (uintptr_t id = ball->GetUserData().pointer; id > 0 && id <= replayed_.size())
        replayed_[id - 1] = nullptr;
    // The ball must be in balls_: erasing end() is undefined, so no ball may be removed twice.
    balls_.erase(std::find(balls_.begin(), balls_.end(), ball));
    world_.DestroyBody(ball);
}

void RawBoard::Clear() {
    while (!balls_.empty()) Remove(balls_.back());
    collected_.clear();
    replayed_.clear();
}

// Called during Step, when Box2D does not allow bodies to be destroyed, so the balls are only
// noted here and Collect removes them afterwards.
void RawBoard::BeginContact(b2Contact* contact) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    auto collects = [this](const b2Fixture* f) {
        // A collector is a sensor that lies wholly below the lowest peg; sensors higher up on the
        // board do not take balls out.
        return f->IsSensor() && f->GetAABB(0).upperBound.y < lowestPeg_;
    };
    // Either fixture can be the ball, so both ways round are tested.
    if (collects(a) && b->GetBody()->GetType() == b2_dynamicBody) collected_.push_back(b->GetBody());
    if (collects(b) && a->GetBody()->GetType() == b2_dynamicBody) collected_.push_back(a->GetBody());
}

void RawBoard::TopUp(size_t count) {
    while (balls_.size() < count) Add({.position = DropPoint(drops_++)});
}

// Balls that reached a collector, or fell past the board, leave play.
void RawBoard::Collect() {
    // One unit below the lowest solid edge, for balls that missed the collectors.
    for (b2Body* ball : balls_)
        if (ball->GetPosition().y < lowest_ - 1) collected_.push_back(ball);
    // A ball can be listed more than once, for instance after touching two collectors in one step.
    // Sorting puts equal pointers side by side, which unique needs to drop them.
    std::sort(collected_.begin(), collected_.end());
    collected_.erase(std::unique(collected_.begin(), collected_.end()), collected_.end());
    for (b2Body* ball : collected_) Remove(ball);
    collected_.clear();
}

}  // namespace play
