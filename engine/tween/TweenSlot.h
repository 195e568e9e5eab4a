#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/LifeLink.h"
#include "engine/tween/TweenHandle.h"

// Storage of TweenSystem; only the tween sources include this.
namespace engine::tweendetail {

inline constexpr uint32_t kNoSlot = 0xffffffffu;

// What a tween animates. Capture reads the start (and, for relative or
// reversed tweens, the end) from the animated value; Apply writes the value at
// eased progress `eased`, `increments` whole loops further on.
class Target {
public:
    virtual ~Target() = default;
    // A game makes and ends tweens many times a second: freed targets wait on
    // lists by size for the next tween of that size instead of going back to
    // the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    // False once the animated object is gone: the tween then ends quietly.
    virtual bool Alive() const { return true; }
    virtual void Capture(bool relative, bool from) = 0;
    virtual void Apply(float eased, int increments) = 0;
};

// One entry of a sequence's timeline: a tween or a callback.
struct Item {
    double at = 0;
    double length = 0;  // of the whole tween, its loops included
    uint32_t child = kNoSlot;
    TweenCallback callback;
};

struct Slot {
    enum class State : uint8_t { Free, Active, Dead };

    // What every frame's update reads of each running tween comes first, in
    // the first two cache lines of the slot: checks, timing, target, link.
    uint32_t index = 0;
    uint32_t generation = 1;
    State state = State::Free;
    bool sequence = false;
    bool captured = false;  // start values read
    bool started = false;   // OnStart ran
    bool complete = false;  // at its end (an item of a sequence can leave it again)
    bool paused = false;
    bool unscaled = false;
    bool relative = false;
    bool from = false;
    bool inRoots = false;  // listed in TweenSystem::roots_
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    uint32_t parent = kNoSlot;
    int loops = 1;  // -1: forever
    float delay = 0;
    float duration = 0;
    int completedLoops = 0;
    double delayElapsed = 0;
    double elapsed = -1;  // position over all loops; -1 before the first update
    std::unique_ptr<Target> target;
    TweenCallback onUpdate;
    int64_t createdFrame = 0;
    LifeLink link;
    std::string id;
    TweenCallback onStart, onStepComplete, onComplete, onKill;
    // Sequences only.
    std::vector<Item> items;
    double lastAppendAt = 0;
    double loopPosition = -1;  // within the current loop; -1 before its start
};

// Every change of a slot's link goes through here, so each object's token
// counts the slots that link to it.
inline void Relink(Slot& s, LifeLink link) {
    if (LifeToken* token = s.link.ObjectToken()) --token->tweenLinks;
    s.link = std::move(link);
    if (LifeToken* token = s.link.ObjectToken()) ++token->tweenLinks;
}

}  // namespace engine::tweendetail
