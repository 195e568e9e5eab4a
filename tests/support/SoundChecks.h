#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Sound.h"

namespace testsupport {

// A synthesized clip is heard, stays below full scale and never clicks: one-shots
// start and end at silence, loops join without a seam.
inline void ExpectAudibleBoundedAndClickFree(const engine::Sound& s) {
    SCOPED_TRACE(s.name);
    ASSERT_FALSE(s.samples.empty());
    for (float v : s.samples) ASSERT_TRUE(std::isfinite(v));
    EXPECT_GT(s.Rms(), 0.02f);
    EXPECT_GT(s.Peak(), 0.3f);
    EXPECT_LE(s.Peak(), 0.6f);
    float step = 0;
    for (size_t i = 1; i < s.samples.size(); ++i)
        step = std::max(step, std::fabs(s.samples[i] - s.samples[i - 1]));
    // A jump this size between neighbouring samples is heard as a click.
    EXPECT_LT(step, 0.25f);
    if (s.loops) {
        EXPECT_GT(s.DurationSeconds(), 4.0f);
        EXPECT_LT(std::fabs(s.samples.back() - s.samples.front()), 0.05f) << "seam at the loop point";
    } else {
        EXPECT_LT(s.DurationSeconds(), 1.0f);
        EXPECT_LT(std::fabs(s.samples.front()), 1e-3f);
        EXPECT_LT(std::fabs(s.samples.back()), 1e-3f);
    }
}

}  // namespace testsupport
