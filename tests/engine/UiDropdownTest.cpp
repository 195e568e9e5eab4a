#include "engine/ui/UiDropdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// Headless: a 540x960 picture, so canvas units are pixels x 2. The face sits
// in the middle of the canvas, a button below it that the list covers.
class UiDropdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject* canvas = world.CreateObject("canvas");
        canvas->AddComponent<UiCanvas>();
        SceneObject* face = world.CreateObject("face", canvas);
        face->AddComponent<UiRect>()->Place({0.5f, 0.5f}, {400, 80}, {0, 0});
        face->AddComponent<UiImage>();
        SceneObject* caption = world.CreateObject("caption", face);
        caption->AddComponent<UiRect>()->Stretch();
        dropdown = face->AddComponent<UiDropdown>();
        dropdown->captionText = caption->AddComponent<UiLabel>();
        dropdown->rowHeight = 80;
        dropdown->AddValueChangedListener([this](int v) { heard.push_back(v); });
        // Added after the dropdown, so it draws over the face's neighbourhood.
        SceneObject* below = world.CreateObject("below", canvas);
        below->AddComponent<UiRect>()->Place({0.5f, 0.5f}, {400, 80}, {0, -120});
        below->AddComponent<UiImage>();
        below->AddComponent<UiButton>()->AddClickListener([this] { ++belowClicks; });
        world.Step(1.0 / 60);
    }
    void Tap(Vec2 canvasPoint) {
        world.Get<Input>().InjectPointerDown(canvasPoint * 0.5f);
        world.Get<Input>().InjectPointerUp(canvasPoint * 0.5f);
        world.Step(1.0 / 60);
    }
    // The centre of the n-th row under the face (face centre at 540, 960).
    static Vec2 RowAt(int n) { return {540, 920 - 40 - 80.0f * static_cast<float>(n)}; }

    World world;
    UiDropdown* dropdown = nullptr;
    std::vector<int> heard;
    int belowClicks = 0;
};

}  // namespace

TEST_F(UiDropdownTest, TapsOpenTheListChooseAnOptionAndCloseItOverWhatLiesBelow) {
    EXPECT_EQ(dropdown->Value(), -1);
    dropdown->AddOptions({"800 x 600", "1024 x 768", "1920 x 1080"});
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_EQ(dropdown->captionText->Text(), "800 x 600");

    Tap({540, 960});
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap(RowAt(2));  // over the button below: the list takes the tap
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(dropdown->captionText->Text(), "1920 x 1080");
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_EQ(belowClicks, 0);

    // Away from the list it only closes; choosing the chosen one says nothing.
    Tap({540, 960});
    Tap({100, 1800});
    EXPECT_FALSE(dropdown->IsExpanded());
    Tap({540, 960});
    Tap(RowAt(2));
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_EQ(belowClicks, 0);

    dropdown->SetValueWithoutNotify(7);
    EXPECT_EQ(dropdown->Value(), 2);
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->Value(), -1);
    EXPECT_EQ(dropdown->captionText->Text(), "-");
    Tap({540, 960});
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(UiDropdownTest, ManyOptionsOpenAPageAtATime) {
    dropdown->pageSize = 4;
    std::vector<std::string> options;
    for (int i = 0; i < 10; ++i) options.push_back(std::to_string(i));
    dropdown->AddOptions(options);
    dropdown->SetValueWithoutNotify(9);
    Tap({540, 960});
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->FirstShown(), 8);  // the page with the chosen one
    Tap(RowAt(0));                         // up a page
    EXPECT_EQ(dropdown->FirstShown(), 4);
    Tap(RowAt(1));  // the first option of that page
    EXPECT_EQ(dropdown->Value(), 4);
    EXPECT_EQ(heard, std::vector<int>{4});
    EXPECT_FALSE(dropdown->IsExpanded());
    // Hidden with its panel, the list goes too.
    Tap({540, 960});
    dropdown->Owner().SetActive(false);
    EXPECT_FALSE(dropdown->IsExpanded());
}
