// A stage board with 1,000 balls in play, played through the game (pegs,
// collectors paying coins and experience with floating numbers, balls spawned
// to replace the collected ones) and, in the same process, the same board on
// Box2D directly with collected balls replaced by new bodies. Then the cost of
// one stock record write: what the frame pays to hand it to the writer thread,
// and what that thread spends on it (flushed to the disc before and after the
// rename), beside the same write without the flushes.

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench/play/BenchSupport.h"
#include "core/events/RBuss.h"
#include "core/save/KDiscWriter.h"
#include "core/save/KSaver.h"
#include "engine/io/Files.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/content/Content.h"
#include "gameplay/damage/DamageNumberManager.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/plinko/BallBase.h"
#include "gameplay/plinko/BallCatalog.h"
#include "gameplay/plinko/BallCollectorController.h"
#include "gameplay/plinko/BallManager.h"
#include "gameplay/plinko/BallStatic.h"
#include "gameplay/plinko/BoardLayout.h"
#include "gameplay/plinko/BoardPieces.h"
#include "services/stock/StockManager.h"
#include "services/stock/StockSave.h"
#include "services/stock/StockStatic.h"

using namespace engine;
using Project::BoardPieces;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBalls = 1000;
constexpr float kStep = 0.02f;
constexpr int kWarmup = 400;
constexpr int kRuns = 5;
constexpr int kSteps = 600;  // in each run
constexpr double kTargetRatio = 1.15;
// Flushed writes wait for the disc, so fewer of them.
constexpr int kWrites = 300;
// At most this many earnings writes a second (StockStatic::EarningsWriteInterval).
constexpr double kWritesPerSecond = 4;

// The same stream of spawn points on both sides.
struct Spawner {
    uint32_t state = 12345;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    Vec2 Point(const Project::BoardLayout& layout, float band) {
        float half = layout.Width() / 2 - 0.3f;
        return {-half + 2 * half * Next(), layout.topY + 0.6f + band * Next()};
    }
};

double Micros(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

class Game {
public:
    explicit Game(const Project::BoardLayout& layout) : layout_(layout) {
        game::RegisterBoardContent();
        world_.Get<TweenSystem>().SetCapacity(300, 100);  // as the core manager sets it
        SceneObject* managers = world_.Instantiate("BallManager");
        managers->GetComponent<Project::BallManager>()->KAwake();
        world_.Instantiate("DamageNumberManager")->GetComponent<Project::DamageNumberManager>()->KAwake();
        // As in the game scene: earnings reach the stock record at a frame's end.
        world_.CreateObject("StockManager")->AddComponent<KivExtras::StockManager>()->KStart();
        Project::ExpStatic::SetMaxExp(int64_t{1} << 60);
        SceneObject* root = world_.CreateObject("Stage");
        board_ = Project::BuildBoard(world_, root, layout);
        board_.collectorController->Build();
        for (int i = 0; i < kBalls; ++i) Spawn(12);
    }
    void Step() {
        world_.Step(kStep);
        // What the shooters do: a new ball for every one the collectors took.
        while (Project::BallStatic::ActiveBallList.size() < kBalls) {
            Spawn(1);
            ++replaced_;
        }
    }
    uint64_t Replaced() const { return replaced_; }
    size_t Balls() const { return Project::BallStatic::ActiveBallList.size(); }
    size_t Bodies() { return world_.Get<PhysicsSystem>().BodyCount(); }

private:
    void Spawn(float band) {
        Project::BallBase* ball =
            Project::BallStatic::BallCatalog->GetSpawnedBall(static_cast<int>(spawned_++ % 12));
        Vec2 p = spawner_.Point(layout_, band);
        ball->GetTransform().SetPosition({p.x, p.y, 0});
        ball->Owner().SetActive(true);
    }

    World world_;
    Project::BoardLayout layout_;
    Project::BoardParts board_;
    Spawner spawner_;
    uint64_t spawned_ = 0;
    uint64_t replaced_ = 0;
};

// The same board on Box2D: the same shapes, materials and layer filter; a
// ball that reaches the collectors is destroyed and a new body made at the top.
class Raw {
public:
    explicit Raw(const Project::BoardLayout& layout) : layout_(layout), world_(b2Vec2(0, -9.81f)) {
        float half = layout.Width() / 2;
        for (int row = 0; row < layout.rows; ++row) {
            int count = row % 2 ? layout.columns - 1 : layout.columns;
            float y = layout.topY - layout.spacingY * static_cast<float>(row);
            float first = -layout.spacingX * static_cast<float>(count - 1) / 2;
            for (int c = 0; c < count; ++c)
                AddCircle(Static({first + layout.spacingX * static_cast<float>(c), y}), layout.pegRadius,
                          0.35f, 0.2f, false);
        }
        float top = layout.CollectorTopY();
        float bottom = top - layout.collectorHeight;
        float wallTop = layout.topY + 1.5f;
        for (float side : {-1.0f, 1.0f})
            AddBox(Static({side * (half + layout.wallThickness / 2), (wallTop + bottom) / 2}),
                   {layout.wallThickness, wallTop - bottom}, 0.3f, false);
        size_t n = layout.collectorMultipliers.size();
        float bin = layout.Width() / static_cast<float>(n);
        float divider = layout.collectorHeight - 0.15f;
        for (size_t i = 1; i < n; ++i)
            AddBox(Static({-half + bin * static_cast<float>(i), bottom + divider / 2}), {0.06f, divider},
                   0.3f, false);
        for (size_t i = 0; i < n; ++i)
            AddBox(Static({-half + bin * (static_cast<float>(i) + 0.5f), top - layout.collectorHeight / 2}),
                   {bin, layout.collectorHeight}, 0, true);
        AddBox(Static({0, bottom - layout.failSafeDepth}), {layout.Width() + 8 * layout.wallThickness + 6, 1},
               0, true);
        for (int i = 0; i < kBalls; ++i) balls_.push_back(MakeBall(12));
    }
    void Step() {
        world_.Step(kStep, 8, 3);
        float top = layout_.CollectorTopY();
        for (b2Body*& ball : balls_) {
            if (ball->GetPosition().y - BoardPieces::kBallRadius > top) continue;
            world_.DestroyBody(ball);
            ball = MakeBall(1);
        }
    }

private:
    b2Body* Static(Vec2 p) {
        b2BodyDef def;
        def.position.Set(p.x, p.y);
        return world_.CreateBody(&def);
    }
    static b2Filter Board() {
        b2Filter f;
        f.categoryBits = static_cast<uint16_t>(1u << BoardPieces::kBoardLayer);
        return f;
    }
    void AddCircle(b2Body* body, float radius, float restitution, float friction, bool ball) {
        b2CircleShape circle;
        circle.m_radius = radius;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.density = 1;
        fd.restitution = restitution;
        fd.friction = friction;
        if (ball) {
            fd.filter.categoryBits = static_cast<uint16_t>(1u << BoardPieces::kBallLayer);
            fd.filter.maskBits = static_cast<uint16_t>(~(1u << BoardPieces::kBallLayer));
        } else {
            fd.filter = Board();
        }
        body->CreateFixture(&fd);
    }
    void AddBox(b2Body* body, Vec2 size, float restitution, bool sensor) {
        b2PolygonShape box;
        box.SetAsBox(size.x / 2, size.y / 2);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.restitution = restitution;
        fd.isSensor = sensor;
        fd.filter = Board();
        body->CreateFixture(&fd);
    }
    b2Body* MakeBall(float band) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.linearDamping = 0.05f;
        def.angularDamping = 0.05f;
        Vec2 p = spawner_.Point(layout_, band);
        def.position.Set(p.x, p.y);
        b2Body* body = world_.CreateBody(&def);
        AddCircle(body, BoardPieces::kBallRadius, 0.45f, 0.1f, true);
        b2MassData md{1.0f, {0, 0}, 0.5f * BoardPieces::kBallRadius * BoardPieces::kBallRadius};
        body->SetMassData(&md);
        return body;
    }

    Project::BoardLayout layout_;
    b2World world_;
    Spawner spawner_;
    std::vector<b2Body*> balls_;
};

struct Stats {
    double median = 0, p90 = 0, p99 = 0;
};

Stats Summarise(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    auto at = [&](double q) {
        return samples[static_cast<size_t>(q * static_cast<double>(samples.size() - 1))];
    };
    return {at(0.5), at(0.9), at(0.99)};
}

template <class Board>
void TimedStep(Board& board, std::vector<double>& samples) {
    auto t0 = Clock::now();
    board.Step();
    samples.push_back(Micros(t0, Clock::now()));
}

std::string LoadAverage() {
    std::FILE* f = std::fopen("/proc/loadavg", "r");
    if (!f) return "unknown\n";
    char line[128] = {};
    std::string out = std::fgets(line, sizeof line, f) ? line : "unknown\n";
    std::fclose(f);
    return out;
}

}  // namespace

// The data folder (where the stock record is written) is made under
// $BENCH_DATA_BASE when set (a memory file system shows the frame without the
// disc), else under the system's temporary folder.
int main() {
    const char* base = std::getenv("BENCH_DATA_BASE");
    std::filesystem::path data =
        (base && *base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) /
        ("pegfall-bench-board-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    ::setenv("PEGFALL_DATA_DIR", data.c_str(), 1);

    Project::BoardLayout layout;  // the default stage board
    Game game(layout);
    Raw raw(layout);
    std::vector<double> gameSamples, rawSamples, ignored;
    // Let the board fill before measuring: the first steps only drop balls in.
    for (int i = 0; i < kWarmup; ++i) {
        TimedStep(game, ignored);
        TimedStep(raw, ignored);
    }
    float coinsBefore = KivExtras::StockStatic::GetStock(KivExtras::StockTypes::Coin);
    uint64_t replacedBefore = game.Replaced();
    // Step by step in turn, so that drifts of the machine's speed fall on both
    // alike; each run's ratio is the median of its step-by-step ratios.
    std::vector<double> runRatios;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<double> ratios;
        for (int i = 0; i < kSteps; ++i) {
            TimedStep(game, gameSamples);
            TimedStep(raw, rawSamples);
            ratios.push_back(gameSamples.back() / rawSamples.back());
        }
        runRatios.push_back(Summarise(ratios).median);
    }
    float coins = KivExtras::StockStatic::GetStock(KivExtras::StockTypes::Coin) - coinsBefore;
    double collectedPerStep = static_cast<double>(game.Replaced() - replacedBefore) / (kRuns * kSteps);

    // The record write as the frame pays for it (handed to the writer
    // thread), then what the writer thread spends on the same text, with and
    // without the flushes.
    std::vector<double> handOffs, writes, unflushed;
    const auto file = KivCore::KSaver::GetSaveData<KivExtras::StockSave>().GetWriter().GetPath();
    KivCore::KDiscWriter::WaitForWrites();
    const std::string text = engine::Files::Read(file).contents;
    for (int i = 0; i < kWrites; ++i) {
        auto t0 = Clock::now();
        KivExtras::StockStatic::SaveStocks();
        handOffs.push_back(Micros(t0, Clock::now()));
        KivCore::KDiscWriter::WaitForWrites();
        t0 = Clock::now();
        engine::Files::WriteWhole(file, text, engine::Files::Mode::Durable);
        writes.push_back(Micros(t0, Clock::now()));
        t0 = Clock::now();
        engine::Files::WriteWhole(file, text, engine::Files::Mode::Atomic);
        unflushed.push_back(Micros(t0, Clock::now()));
    }

    std::vector<double> ratios;
    for (size_t i = 0; i < gameSamples.size(); ++i) ratios.push_back(gameSamples[i] / rawSamples[i]);
    Stats g = Summarise(gameSamples), r = Summarise(rawSamples), paired = Summarise(ratios),
          h = Summarise(handOffs), w = Summarise(writes), u = Summarise(unflushed);
    double worst = *std::max_element(runRatios.begin(), runRatios.end());
    std::string each;
    for (double x : runRatios) each += (each.empty() ? "" : ", ") + play::Fixed(x, 3) + "x";
    std::printf("data folder: %s\n", data.c_str());
    std::printf(
        "board: %d rows of pegs, %zu collectors, %d balls in play, step %.2f s, %d runs of %d steps each "
        "after %d\n",
        layout.rows, layout.collectorMultipliers.size(), kBalls, kStep, kRuns, kSteps, kWarmup);
    std::printf("balls in play at the end: %zu; collected and replaced: %.1f per step (%.0f coins paid)\n",
                game.Balls(), collectedPerStep, coins);
    std::printf("%-32s %10s %10s %10s\n", "", "median us", "p90 us", "p99 us");
    std::printf("%-32s %10.1f %10.1f %10.1f\n", "game frame (World::Step)", g.median, g.p90, g.p99);
    std::printf("%-32s %10.1f %10.1f %10.1f\n", "raw Box2D step", r.median, r.p90, r.p99);
    std::printf("ratio game / raw over all runs: median %.3fx, p99 %.3fx\n", g.median / r.median,
                g.p99 / r.p99);
    std::printf("median of the step-by-step ratios: %.3fx; each run: %s\n", paired.median, each.c_str());
    std::printf("%-32s %10.1f %10.1f %10.1f\n", "stock record write, frame's part", h.median, h.p90, h.p99);
    std::printf("%-32s %10.1f %10.1f %10.1f\n", "the write on the writer thread", w.median, w.p90, w.p99);
    std::printf("%-32s %10.1f %10.1f %10.1f\n", "same write without flushes", u.median, u.p90, u.p99);
    std::printf(
        "a frame pays %.1f us a write (%.3f ms a second at %.0f earnings writes a second); the writer "
        "thread spends %.1f us, %.1f us of it flushing\n",
        h.median, h.median * kWritesPerSecond / 1000.0, kWritesPerSecond, w.median, w.median - u.median);
    std::printf("load average while measured: %s\n", LoadAverage().c_str());
    play::PrintTableRow("measure", "result", "target", "met");
    play::PrintTableRow("1,000 balls, game frame against raw Box2D (worst of 5 runs)",
                        play::Fixed(worst, 3) + "x", "<= " + play::Fixed(kTargetRatio, 2) + "x in each run",
                        worst <= kTargetRatio ? "yes" : "no");
    std::filesystem::remove_all(data);
    return 0;
}
