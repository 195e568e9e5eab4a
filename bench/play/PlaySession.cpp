/*
 * Owns the world, the app and the automatic player of one run and steps them together. Start has
 * to succeed before Frame is called, and Finish does its work once, whether the caller or the
 * destructor gets there first.
 */
#include "bench/play/PlaySession.h"

#include <chrono>
#include <cmath>

#include "bench/play/PlayState.h"
#include "engine/app/App.h"
#include "engine/scene/World.h"
#include "game/GameSession.h"
#include "services/stock/StockStatic.h"

namespace play {

PlaySession::PlaySession() = default;

PlaySession::~PlaySession() {
    // The player keeps a reference to the world; world_ is declared first and so destroyed last.
    Finish();
}

bool PlaySession::Start(const SessionSettings& settings, std::string& error) {
    if (!game::GameSession::Prepare({.dataDir = settings.dataDir, .seed = settings.seed}, error))
        return false;
    if (settings.beforeScene) settings.beforeScene();
    world_ = std::make_unique<engine::World>(engine::WorldOptions{.headless = true});
    app_ = std::make_unique<engine::App>(*world_);
    if (!app_->Open(engine::DisplayOptions{}, error)) return false;
    if (!game::GameSession::Start(*world_, error)) return false;
    if (settings.afterScene) settings.afterScene(*world_);
    player_ = std::make_unique<AutoPlayer>(*world_, settings.mode);
    return true;
}

int64_t PlaySession::Frame(bool& ok, std::string& error) {
    using Clock = std::chrono::steady_clock;
    // Moves before the clock starts, so the player's own cost is not in the returned time.
    player_->BeforeFrame();
    auto start = Clock::now();
    app_->Frame(kFrameSeconds);
    auto wall = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
    ++frames_;
    float coins = KivExtras::StockStatic::GetStock(KivExtras::StockTypes::Coin);
    // Infinity would pass the comparison with 0, so it needs the isfinite test.
    ok = std::isfinite(coins) && coins >= 0;
    if (!ok) error = "frame " + std::to_string(frames_) + ": the coin balance is " + FormatCoins(coins);
    return wall;
}

bool PlaySession::QuitRequested() const {
    return world_ && world_->QuitRequested();
}

void PlaySession::Finish() {
    // Without a world there is nothing to quit, as when Prepare failed.
    if (finished_ || !world_) return;
    finished_ = true;
    // A world that has already been asked to quit is not asked again, but the game session is
    // still finished.
    if (!world_->QuitRequested()) world_->Quit();
    game::GameSession::Finish();
}

}  // namespace play
