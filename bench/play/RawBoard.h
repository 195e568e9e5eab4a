#pragma once

#include <box2d/box2d.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace play {

// How a board under test is timed: frames after the board has filled.
inline constexpr int kSettleFrames = 180;
inline constexpr int kTimedFrames = 240;

// The n-th drop point at the shooters' height: spread evenly over the width
// and a little in height, the same stream for every board.
b2Vec2 DropPoint(uint64_t n);

// A board that keeps a number of balls in play and times its frames.
class Board {
public:
    virtual ~Board() = default;
    // Mean frame time in ms with `count` balls kept in play.
    virtual double Measure(size_t count) = 0;
};

// The fixed bodies and one ball of the game's physics world, copied into a
// bare Box2D world of its own: the same shapes, gravity, fixed step and
// iterations, and nothing else. A ball leaves play where the game takes it:
// at a sensor below the pegs (a collector, the fail-safe), or when it falls
// past the board. Sensors among the pegs (the stage's features) let it pass,
// as the game's do.
class RawBoard : public Board, public b2ContactListener {
public:
    RawBoard(b2World& game, const b2Body& ballBody, int velocityIterations, int positionIterations);
    double Measure(size_t count) override;
    void BeginContact(b2Contact* contact) override;

private:
    static constexpr float kFixedStep = 0.02f;

    void TopUp(size_t count);
    void Collect();

    b2World world_;
    int velocityIterations_, positionIterations_;
    b2BodyDef ballDef_;
    b2FixtureDef ballFixture_;
    b2CircleShape ballShape_;
    std::vector<b2Body*> balls_, collected_;
    float lowest_ = 1e9f;
    float lowestPeg_ = 1e9f;
    double accumulator_ = 0;
    uint64_t drops_ = 0;
};

}  // namespace play
