#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "engine/math/Vec.h"

namespace engine {
class World;
class UiButton;
}  // namespace engine

namespace Project {
class ShooterBase;
class ShooterSlot;
}  // namespace Project

namespace play {

// Plays the game through what a player can touch: buttons are tapped (only
// while they are shown and interactable), shooters are dragged with injected
// pointer events, frame by frame. Every few frames it takes one move, in this
// order: answer an open popup or ad (continue, close, never watch an ad),
// merge two shooters of one level, put the best waiting shooter on a free
// active slot, then buy the cheapest affordable thing (a shooter, an upgrade,
// a slot).
// The choice depends only on the game's state, so a seeded run repeats.
class AutoPlayer {
public:
    static constexpr int kThinkFrames = 15;  // a move at most every quarter second
    static constexpr int kPopupLookEvery = 4;

    enum class Mode {
        Play,        // every move
        PopupsOnly,  // only answers popups: the grid stays as it was loaded
    };

    explicit AutoPlayer(engine::World& world, Mode mode = Mode::Play);

    // Before every frame: feeds the next pointer event of a drag in progress,
    // or decides on the next move.
    void BeforeFrame();

    int64_t Taps() const { return taps_; }
    int64_t Drags() const { return drags_; }

private:
    struct PointerStep {
        enum class Kind { Wait, Down, Move, Up } kind;
        engine::Vec2 screen;
    };

    bool AnswerPopups();
    bool Merge();
    bool Place();
    bool Spend();

    bool Tap(engine::UiButton* button);
    // Presses on the shooter and lets go where it lands over the slot.
    void Drag(Project::ShooterBase& shooter, Project::ShooterSlot& to, std::string key);
    bool Blocked(const std::string& key) const;

    engine::World& world_;
    Mode mode_;
    std::deque<PointerStep> steps_;
    int64_t frame_ = 0;
    int64_t nextThink_ = 0;
    int64_t taps_ = 0, drags_ = 0;
    int64_t popupLooks_ = 0;
    // A drag that changed nothing is not tried again for a while.
    std::map<std::string, int64_t> blockedUntil_;
    std::string lastDrag_;
    std::string layoutBeforeDrag_;
};

}  // namespace play
