/*
 * Puts a count into a tween sequence, steps the world's clock and reads the label's text and
 * colour at the start, halfway or after the end.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiLabel.h"
#include "services/counting/CountingTextHelper.h"

using namespace KivExtras;

namespace {

class CountingTextHelperTest : public ::testing::Test {
protected:
    CountingTextHelperTest() { label = world.CreateObject("Label")->AddComponent<engine::UiLabel>(); }

    engine::World world;
    engine::UiLabel* label = nullptr;
};

}  // namespace

TEST_F(CountingTextHelperTest, CountsToTheTargetBetweenPrefixAndSuffixAndFlashesBackToWhite) {
    struct Case {
        bool respondNegative;
        engine::Color start;
    };
    // Both cases count up from 0 to 10, so the flag alone turns the starting colour from green to
    // red.
    for (auto c : {Case{false, {0, 1, 0, 1}}, Case{true, {1, 0, 0, 1}}}) {
        engine::Sequence seq = engine::Tweens::CreateSequence();
        CountingTextHelper::CountText(seq, *label, 0, 10, "+", " coins", 1, c.respondNegative,
                                      engine::Ease::Linear);
        EXPECT_EQ(label->GetColor(), c.start);
        // The count lasts 1 s; the extra 0.2 s leaves the colour time to be back at white.
        world.StepSeconds(1.2);
        EXPECT_EQ(label->Text(), "+10 coins");
        EXPECT_EQ(label->GetColor(), engine::Color(1, 1, 1, 1));
    }
}

TEST_F(CountingTextHelperTest, HalfwayValuesShowTheEvenNeighbour) {
    // Linear from 0 to 5 over 1 s: at 0.5 s the value is 2.5, shown as 2.
    engine::Sequence seq = engine::Tweens::CreateSequence();
    CountingTextHelper::CountText(seq, *label, 0, 5, "", "", 1, false, engine::Ease::Linear);
    // Thirty frames of 1/60 s make exactly 0.5 s. Rounding halves up would show 3 here.
    world.StepFrames(30, 1.0 / 60);
    EXPECT_EQ(label->Text(), "2");
}
