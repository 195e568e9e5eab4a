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

// A ball as the game had it: where, how fast, and turned how far.
struct BallState {
    b2Vec2 position{0, 0};
    b2Vec2 velocity{0, 0};
    float angle = 0;
    float angularVelocity = 0;
};

// A stretch of the game's frames as its balls lived it: those in play when it
// began, then for each frame the balls it brought into play (fired, split,
// respawned) and those it took out of play. Balls are numbered in the order
// they came: those at the start first.
struct BallRecording {
    struct Frame {
        std::vector<BallState> added;
        std::vector<size_t> removed;
    };
    std::vector<BallState> start;
    std::vector<Frame> frames;
};

struct ReplayResult {
    double frameMs = 0;  // mean wall time of a frame
    double stepMs = 0;   // mean of Box2D's own timing of one step
    double meanBalls = 0;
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
    // Plays the recorded balls over the bare board from an empty one: each
    // frame adds the balls the game added, where and as fast as they came, and
    // takes out those the game took out, so the bare board holds as many.
    ReplayResult Replay(const BallRecording& recording);
    void BeginContact(b2Contact* contact) override;

private:
    static constexpr float kFixedStep = 0.02f;

    void TopUp(size_t count);
    // `number` is the recording's number plus one, 0 for a ball of its own.
    b2Body* Add(const BallState& ball, uintptr_t number = 0);
    void Remove(b2Body* ball);
    void Clear();
    void Collect();

    b2World world_;
    int velocityIterations_, positionIterations_;
    b2BodyDef ballDef_;
    b2FixtureDef ballFixture_;
    b2CircleShape ballShape_;
    std::vector<b2Body*> balls_, collected_;
    std::vector<b2Body*> replayed_;  // by the recording's number; null once out of play
    float lowest_ = 1e9f;
    float lowestPeg_ = 1e9f;
    double accumulator_ = 0;
    uint64_t drops_ = 0;
};

}  // namespace play
