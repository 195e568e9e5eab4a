#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/routines/LifeLink.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenSystem;

namespace tweendetail {
enum class Placement : uint8_t { Append, Join, Insert };
}

// How each loop follows the previous one: Restart jumps back to the start,
// Yoyo plays the next loop backwards, Incremental continues from where the
// last loop ended (a move of +1 ends at +2 after two loops). A sequence set to
// Incremental loops as Restart.
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

using TweenCallback = std::function<void()>;

// A weak handle to a tween or a sequence, made by TweenSystem. Cheap to copy
// and always safe: once its tween has completed or been killed (or its world
// is gone) every call does nothing and the queries answer as for a finished
// tween; the slot may already serve another tween by then, which an old handle
// never reaches (slots carry a generation).
class TweenRef {
public:
    // Neither completed nor killed yet.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    bool IsSequence() const;
    // One loop in seconds, without the delay; a sequence's is the end of its
    // last item. 0 for an inactive handle.
    float Duration() const;
    // Seconds played since the start (after the delay), over all loops.
    float Elapsed() const;
    int CompletedLoops() const;

    void Pause();
    void Play();
    // Removes the tween at once. With complete, it first jumps to its end
    // (its final values are applied, OnComplete runs), then OnKill runs either
    // way. An infinitely looping tween completes at the end of its current loop.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool operator==(const TweenRef& other) const {
        return index_ == other.index_ && generation_ == other.generation_ && SameSystem(other);
    }

protected:
    friend class TweenSystem;
    bool SameSystem(const TweenRef& other) const;

    void SetEaseImpl(Ease ease);
    void SetDelayImpl(float seconds);
    void SetLoopsImpl(int loops, LoopType type);
    void SetIdImpl(std::string_view id);
    void SetLinkImpl(LifeLink link);
    void SetUnscaledImpl(bool unscaled);
    void SetRelativeImpl(bool relative);
    void FromImpl();
    enum class Hook : uint8_t { Start, Update, StepComplete, Complete, Kill };
    void SetCallbackImpl(Hook hook, TweenCallback callback);

    std::weak_ptr<TweenSystem> system_;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

// Chainable settings shared by tweens and sequences. Settings apply when given
// before the tween's first update (the frame it was made in, or the next one);
// callbacks can be set at any time. A tween placed in a sequence is driven by
// the sequence: its own delay shifts it inside the sequence, while its link
// and time mode are the sequence's.
template <class Self>
class TweenSettings : public TweenRef {
public:
    // Default: TweenSystem::DefaultEase(). Sequences ignore their own ease.
    Self& SetEase(Ease ease) {
        SetEaseImpl(ease);
        return self();
    }
    // Seconds before the tween starts; its start values are read when it starts.
    Self& SetDelay(float seconds) {
        SetDelayImpl(seconds);
        return self();
    }
    // Number of plays: 1 (or 0) plays once, -1 loops until killed.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        SetLoopsImpl(loops, type);
        return self();
    }
    // TweenSystem::Kill(id) finds the tween by this.
    Self& SetId(std::string_view id) {
        SetIdImpl(id);
        return self();
    }
    // The tween is killed (OnKill runs) when the object is destroyed.
    Self& SetLink(LifeLink link) {
        SetLinkImpl(std::move(link));
        return self();
    }
    // Advance on unscaled time: runs while the time scale is 0.
    Self& SetUnscaled(bool unscaled = true) {
        SetUnscaledImpl(unscaled);
        return self();
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        SetRelativeImpl(relative);
        return self();
    }
    // Play from the given value to the current one; the given value is applied
    // at once (with SetRelative first, the given value is an offset).
    Self& From() {
        FromImpl();
        return self();
    }

    // When the tween starts playing, after its delay.
    Self& OnStart(TweenCallback f) {
        SetCallbackImpl(Hook::Start, std::move(f));
        return self();
    }
    // After every update that applied new values.
    Self& OnUpdate(TweenCallback f) {
        SetCallbackImpl(Hook::Update, std::move(f));
        return self();
    }
    // At the end of every loop, the last one included.
    Self& OnStepComplete(TweenCallback f) {
        SetCallbackImpl(Hook::StepComplete, std::move(f));
        return self();
    }
    // When the last loop ends (or Kill(true)); the tween is then removed.
    Self& OnComplete(TweenCallback f) {
        SetCallbackImpl(Hook::Complete, std::move(f));
        return self();
    }
    // When the tween goes away for any reason: completed, killed, or its link
    // ended. Not called when the linked object was already freed, nor for the
    // items of a killed sequence.
    Self& OnKill(TweenCallback f) {
        SetCallbackImpl(Hook::Kill, std::move(f));
        return self();
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

class TweenHandle : public TweenSettings<TweenHandle> {
public:
    TweenHandle() = default;
    TweenHandle(const TweenRef& other) : TweenSettings<TweenHandle>() { TweenRef::operator=(other); }
};

// A timeline of tweens, intervals and callbacks, played as one tween. Items
// are placed when added: Append at the current end, Join at the start of the
// last appended item, Insert at a given time. A tween put in a sequence leaves
// the tween system's own list and plays only as part of the sequence; a tween
// already playing or already in a sequence is refused with a logged error.
// Callbacks fire when playback passes their time going forwards. Give a tween
// its settings before adding it: its place and length are fixed when added.
// An item counts as active until its sequence ends.
class Sequence : public TweenSettings<Sequence> {
public:
    Sequence() = default;

    Sequence& Append(const TweenRef& tween);
    Sequence& Join(const TweenRef& tween);
    Sequence& Insert(float atSeconds, const TweenRef& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float atSeconds, TweenCallback callback);

private:
    friend class TweenSystem;
    Sequence& Add(tweendetail::Placement placement, float at, const TweenRef* tween, TweenCallback callback);
};

}  // namespace engine
