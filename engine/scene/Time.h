#pragma once

#include <cstdint>

namespace engine {

// Game time of one world. Headless runs drive it with exact frame deltas, so a
// test steps frames to the millisecond.
class Time {
public:
    // Scaled delta of the current frame; inside a physics step, the fixed step.
    float Delta() const { return inFixedStep_ ? fixedDelta_ : delta_; }
    float UnscaledDelta() const { return unscaledDelta_; }
    double Now() const { return inFixedStep_ ? fixedTime_ : time_; }
    double UnscaledNow() const { return unscaledTime_; }
    double FixedTime() const { return fixedTime_; }
    float FixedDelta() const { return fixedDelta_; }
    void SetFixedDelta(float d) { fixedDelta_ = d; }
    float Scale() const { return scale_; }
    void SetScale(float s) { scale_ = s < 0 ? 0 : s; }
    int64_t FrameCount() const { return frameCount_; }
    bool InFixedStep() const { return inFixedStep_; }
    // The longest frame that is simulated in full; a longer stall is cut to it.
    float MaximumDelta() const { return maximumDelta_; }
    void SetMaximumDelta(float d) { maximumDelta_ = d; }

private:
    friend class World;
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, accumulator_ = 0;
    float delta_ = 0, unscaledDelta_ = 0;
    float fixedDelta_ = 0.02f;
    float scale_ = 1;
    float maximumDelta_ = 1.0f / 3.0f;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
