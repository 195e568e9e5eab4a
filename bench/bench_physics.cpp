// A plinko board stepped through the engine's physics layer and, in the same
// process, the identical board stepped on Box2D directly: the difference is
// what the layer costs per step.

#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/physics/PhysicsSystem.h"

using namespace engine;

namespace {

std::atomic<uint64_t> g_allocations{0};

constexpr int kPegRows = 8;
constexpr int kPegsPerRow = 10;
constexpr int kBalls = 1000;
constexpr float kPegRadius = 0.15f;
constexpr float kBallRadius = 0.1f;
constexpr float kBounce = 0.5f;
constexpr float kStep = 0.02f;
constexpr float kFallOut = -2.0f;
constexpr int kWarmup = 250;
constexpr int kSteps = 2000;

// The same stream of spawn points on both sides.
struct Spawner {
    uint32_t state = 12345;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    Vec2 Point() {
        float x = -4.0f + 8.0f * Next();
        float y = 9.0f + 6.0f * Next();
        return {x, y};
    }
};

Vec2 PegPosition(int row, int column) {
    float x = -4.5f + column * 1.0f + (row % 2 ? 0.5f : 0.0f);
    return {x, 0.5f + row * 1.0f};
}

class Ours {
public:
    Ours() {
        for (int r = 0; r < kPegRows; ++r)
            for (int c = 0; c < kPegsPerRow; ++c) {
                SceneObject* peg = world_.CreateObject("peg");
                peg->GetTransform().SetPosition(Vec3(PegPosition(r, c)));
                peg->AddComponent<CircleCollider>(kPegRadius)->SetBounciness(kBounce);
            }
        SceneObject* root = world_.CreateObject("balls");
        auto* respawn = respawn_ = root->AddComponent<Respawn>();
        respawn->bodies.reserve(kBalls);
        for (int i = 0; i < kBalls; ++i) {
            SceneObject* ball = world_.CreateObject("ball");
            ball->GetTransform().SetPosition(Vec3(respawn->spawner.Point()));
            auto* rb = ball->AddComponent<RigidBody>();
            rb->SetFreezeRotation(true);
            respawn->bodies.push_back(rb);
            ball->AddComponent<CircleCollider>(kBallRadius)->SetBounciness(kBounce);
        }
    }
    void Step() { world_.Step(kStep); }
    Vec2 BallPosition(int i) const { return respawn_->bodies[i]->Position(); }

private:
    // What a fail-safe volume does on a real board, done for every ball at once.
    struct Respawn : Component {
        std::vector<RigidBody*> bodies;
        Spawner spawner;
        void OnPhysicsStep() override {
            for (RigidBody* rb : bodies) {
                if (rb->Position().y >= kFallOut) continue;
                rb->GetTransform().SetPosition(Vec3(spawner.Point()));
                rb->SetVelocity({0, 0});
            }
        }
    };
    World world_;
    Respawn* respawn_ = nullptr;
};

class Raw {
public:
    // Built in the order the layer builds: ball bodies when their components
    // are enabled, then at the first step each peg's body and shape and then
    // the balls' shapes, so both boards step bit for bit alike.
    Raw() : world_(b2Vec2(0, -9.81f)) {
        for (int i = 0; i < kBalls; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.angularDamping = 0.05f;
            def.fixedRotation = true;
            Vec2 p = spawner_.Point();
            def.position.Set(p.x, p.y);
            balls_.push_back(world_.CreateBody(&def));
        }
        for (int r = 0; r < kPegRows; ++r)
            for (int c = 0; c < kPegsPerRow; ++c) {
                b2BodyDef def;
                Vec2 p = PegPosition(r, c);
                def.position.Set(p.x, p.y);
                AddCircle(world_.CreateBody(&def), kPegRadius);
            }
        for (b2Body* ball : balls_) {
            AddCircle(ball, kBallRadius);
            b2MassData md{1.0f, {0, 0}, 0};
            ball->SetMassData(&md);
        }
    }
    Vec2 BallPosition(int i) const { return {balls_[i]->GetPosition().x, balls_[i]->GetPosition().y}; }
    void Step() {
        for (b2Body* b : balls_) {
            if (b->GetPosition().y >= kFallOut) continue;
            Vec2 p = spawner_.Point();
            b->SetTransform({p.x, p.y}, b->GetAngle());
            b->SetLinearVelocity({0, 0});
            b->SetAwake(true);
        }
        world_.Step(kStep, 8, 3);
    }

private:
    static void AddCircle(b2Body* body, float radius) {
        b2CircleShape circle;
        circle.m_radius = radius;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.density = 1;
        fd.restitution = kBounce;
        fd.friction = 0.2f;
        body->CreateFixture(&fd);
    }

    b2World world_;
    Spawner spawner_;
    std::vector<b2Body*> balls_;
};

struct Stats {
    double median = 0, p99 = 0;
};

Stats Summarise(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) { return samples[static_cast<size_t>(q * (samples.size() - 1))]; };
    return {at(0.5), at(0.99)};
}

template <class Board>
void TimedStep(Board& board, std::vector<double>& samples, uint64_t& allocations) {
    using Clock = std::chrono::steady_clock;
    uint64_t before = g_allocations.load(std::memory_order_relaxed);
    auto t0 = Clock::now();
    board.Step();
    auto t1 = Clock::now();
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    samples.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
}

}  // namespace

// Counting every allocation shows whether a step allocates once the board is full.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

int main() {
    Ours ours;
    Raw raw;
    std::vector<double> oursSamples, rawSamples, ignored;
    uint64_t oursAllocations = 0, rawAllocations = 0, warmupAllocations = 0;
    // Let the board fill before measuring: the first steps only drop balls from the top.
    for (int i = 0; i < kWarmup; ++i) {
        TimedStep(ours, ignored, warmupAllocations);
        TimedStep(raw, ignored, warmupAllocations);
    }
    // Step by step in turn, so that drifts of the machine's speed fall on both alike.
    for (int i = 0; i < kSteps; ++i) {
        TimedStep(ours, oursSamples, oursAllocations);
        TimedStep(raw, rawSamples, rawAllocations);
    }
    int differing = 0;
    for (int i = 0; i < kBalls; ++i)
        if (!(ours.BallPosition(i) == raw.BallPosition(i))) ++differing;
    // Steps i of both boards did the same work, so their ratio step by step is
    // the fairest single figure on a busy machine.
    std::vector<double> ratios;
    for (size_t i = 0; i < oursSamples.size(); ++i) ratios.push_back(oursSamples[i] / rawSamples[i]);
    Stats paired = Summarise(ratios);
    Stats o = Summarise(oursSamples);
    Stats r = Summarise(rawSamples);
    const int steps = kSteps;
    std::printf(
        "board: %d static round pegs, %d falling balls respawned at the top, step %.2f s, %d steps each\n",
        kPegRows * kPegsPerRow, kBalls, kStep, steps);
    std::printf("%-26s %10s %10s %14s\n", "", "median us", "p99 us", "allocs/step");
    std::printf("%-26s %10.1f %10.1f %14.3f\n", "engine layer (World)", o.median, o.p99,
                static_cast<double>(oursAllocations) / steps);
    std::printf("%-26s %10.1f %10.1f %14.3f\n", "raw Box2D", r.median, r.p99,
                static_cast<double>(rawAllocations) / steps);
    std::printf("ratio (layer / raw): median %.3fx, p99 %.3fx (target at most 1.15x)\n", o.median / r.median,
                o.p99 / r.p99);
    std::printf("median of the step-by-step ratios: %.3fx\n", paired.median);
    std::printf("balls at a different place after the run: %d of %d (0: both boards did the same work)\n",
                differing, kBalls);
    return 0;
}
