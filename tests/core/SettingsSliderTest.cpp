/*
 * Checks a percent slider whose value, text and pair of images must agree. The fixture wires the
 * view by hand from a slider, a label and two images, and collects the values its callback
 * receives.
 */
#include "core/settings/SettingsSlider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/World.h"

using namespace KivCore;

namespace {

class SettingsSliderTest : public ::testing::Test {
protected:
    SettingsSliderTest() {
        engine::SceneObject* o = world.CreateObject("slider");
        view = o->AddComponent<SettingsSlider>();
        view->slider = o->AddComponent<engine::UiSlider>();
        view->percentTextField = world.CreateObject("text", o)->AddComponent<engine::UiLabel>();
        view->activeImage = world.CreateObject("on", o)->AddComponent<engine::UiImage>();
        view->deActiveImage = world.CreateObject("off", o)->AddComponent<engine::UiImage>();
    }
    bool Muted() const {
        // Looks at both images, so a view that shows the two together, or neither, is not muted.
        return view->deActiveImage->Owner().ActiveSelf() && !view->activeImage->Owner().ActiveSelf();
    }

    engine::World world;
    SettingsSlider* view = nullptr;
    std::vector<float> heard;
};

}  // namespace

TEST_F(SettingsSliderTest, BuildReportsTheStartValueAndFollowsTheSlider) {
    view->Build(50, [this](float v) { heard.push_back(v); });
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), 50);
    // The view works in percent and the engine slider in fractions: 50 becomes 0.5.
    EXPECT_FLOAT_EQ(view->Slider()->Value(), 0.5f);
    EXPECT_EQ(view->percentTextField->Text(), "50%");
    EXPECT_FALSE(Muted());

    view->Slider()->SetValue(0);
    EXPECT_FLOAT_EQ(heard.back(), 0);
    EXPECT_EQ(view->percentTextField->Text(), "0%");
    EXPECT_TRUE(Muted());
}

TEST_F(SettingsSliderTest, UpdateWithoutCallbackOnlyRedraws) {
    // A null callback is allowed, and the text is still updated.
    view->UpdateSlider(nullptr, 75);
    EXPECT_EQ(view->percentTextField->Text(), "75%");
    // Values below zero count as muted, just like zero.
    view->UpdateSliderValue(-3);
    EXPECT_TRUE(Muted());
}

TEST(SettingsSliderText, PercentTextIsTheShortestExactForm) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole numbers have no decimal point, and 0.1f prints as 0.1 despite its inexact binary
    // value.
    for (Case c :
         {Case{50, "50%"}, Case{33.5f, "33.5%"}, Case{0, "0%"}, Case{100, "100%"}, Case{0.1f, "0.1%"}})
        EXPECT_EQ(SettingsSlider::PercentText(c.value), c.text);
}
