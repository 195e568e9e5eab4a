/*
 * Covers the store review flow and the simulated dialog that goes with it. The first tests put a
 * runner in the world, step frames and watch whether it has destroyed itself, with the review
 * service deciding when the request and the launch are over. The later tests build the review
 * sheet directly, checking that it gives one answer and that its buttons stay reachable when a
 * banner overlaps them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "outside/SimulatedAdView.h"
#include "outside/SimulatedReviewSheet.h"
#include "outside/StoreReview.h"
#include "publisher/sdk/AndroidRatemeRunner.h"
#include "tests/publisher/CorvaneSDKFixture.h"

using namespace Corvane_SDK;

namespace {

// A store whose launched dialog stays open until the test closes it.
class SlowStore : public outside::LocalStoreReview {
public:
    std::function<void()> closeDialog;
    // Keeps the completion callback instead of calling it, so the flow stays unfinished until a
    // test calls closeDialog.
    void LaunchReviewFlow(const std::string&, std::function<void()> done) override {
        closeDialog = std::move(done);
    }
};

class RateUsTest : public corvanetest::CorvaneSDKTest {
protected:
    // Returns a Ref, not a raw pointer: the runner destroys itself, and the tests need a handle
    // that then turns false instead of dangling.
    engine::Ref<engine::SceneObject> Run() {
        engine::SceneObject* o = world.CreateObject("AndroidRateMeRunner");
        o->AddComponent<AndroidRatemeRunner>();
        return o;
    }
};

}  // namespace

TEST_F(RateUsTest, FailedRequestDestroysTheRunnerWithoutADialog) {
    auto store = std::make_shared<outside::LocalStoreReview>(3);
    outside::OutsideServices::SetReview(store);
    auto runner = Run();
    world.StepFrames(4);
    EXPECT_FALSE(runner);
    EXPECT_EQ(store->Requests(), 1);
    // The failed request ends the flow, so the launch step is not reached.
    EXPECT_EQ(store->Launches(), 0);
    EXPECT_TRUE(log.Lines().empty());  // silent
}

TEST_F(RateUsTest, RunnerLivesUntilTheLaunchedDialogIsOver) {
    auto store = std::make_shared<SlowStore>();
    outside::OutsideServices::SetReview(store);
    auto runner = Run();
    world.StepFrames(10);
    // Calling an empty std::function throws, so the test stops here if the dialog was never
    // launched.
    ASSERT_TRUE(store->closeDialog);
    // Ten frames have passed and the runner is still there, because it waits for the callback and
    // not for a number of frames.
    EXPECT_TRUE(runner);
    store->closeDialog();
    world.StepFrames(2);
    EXPECT_FALSE(runner);
    EXPECT_EQ(store->Requests(), 1);
}

TEST_F(RateUsTest, LocalStoreRecordsTheRequestAndTheLaunch) {
    auto runner = Run();
    world.StepFrames(6);
    EXPECT_FALSE(runner);
    auto lines = Lines(outside::LocalStoreReview::kFileName);
    // One line for the request and one for the launch, in that order; the count is asserted first
    // because both lines are indexed below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "request");
    EXPECT_EQ(lines[1]["kind"], "launch");
}

TEST_F(RateUsTest, ReviewSheetClosesOnceOnAStarNotNowOrATapBeside) {
    struct Case {
        const char* what;
        int expectedStars;
    };
    // The star list counts from zero, so starButtons[3] is the fourth star and must answer 4. Both
    // ways of declining answer 0.
    for (Case c : {Case{"star 4", 4}, Case{"not now", 0}, Case{"beside", 0}}) {
        SCOPED_TRACE(c.what);
        engine::Ref<outside::SimulatedReviewSheet> sheet = outside::SimulatedReviewSheet::Build(world);
        ASSERT_EQ(sheet->starButtons.size(), 5u);
        // A list instead of a single value, so that a second callback would show up as an extra
        // entry.
        std::vector<int> answers;
        sheet->onDone = [&](int stars) { answers.push_back(stars); };
        world.Step(1.0 / 60);
        EXPECT_TRUE(answers.empty());  // open until the player answers
        std::string what = c.what;
        engine::UiButton* button = what == "star 4"    ? sheet->starButtons[3].Get()
                                   : what == "not now" ? sheet->notNowButton.Get()
                                                       : sheet->outsideButton.Get();
        EXPECT_TRUE(button->Click());
        // Were this call accepted, the first case would record 4 and then 5 instead of 4 alone.
        sheet->Dismiss(5);  // a second answer is not taken
        EXPECT_EQ(answers, std::vector<int>{c.expectedStars});
        world.Step(1.0 / 60);
        // The sheet is gone one frame after it was answered.
        EXPECT_FALSE(sheet);
    }
}

// The banner strip lies over the lower part of the sheet: wherever the two
// meet, a tap reaches the sheet's own button, whichever was shown first.
TEST_F(RateUsTest, NoBannerGraphicCoversAnyButtonOfTheReviewSheet) {
    // Both orders are tried because a result that depended on creation order could pass in one and
    // fail in the other.
    for (bool bannerFirst : {true, false}) {
        SCOPED_TRACE(bannerFirst ? "banner shown before the sheet" : "banner shown after the sheet");
        engine::Ref<engine::SceneObject> banner;
        if (bannerFirst) banner = outside::SimulatedAdView::BuildBanner(world, "Banner ad");
        engine::Ref<outside::SimulatedReviewSheet> sheet = outside::SimulatedReviewSheet::Build(world);
        if (!bannerFirst) banner = outside::SimulatedAdView::BuildBanner(world, "Banner ad");
        world.Step(1.0 / 60);
        const engine::Rect strip = banner->FindChild("Banner")->GetComponent<engine::UiRect>()->ScreenRect();
        std::vector<engine::UiButton*> buttons{sheet->notNowButton.Get()};
        for (const auto& star : sheet->starButtons) buttons.push_back(star.Get());
        int underTheStrip = 0;
        for (engine::UiButton* button : buttons) {
            const engine::Rect r = button->GetComponent<engine::UiRect>()->ScreenRect();
            const float inset = 4;
            // Nine sample points per button: corners, edge middles and centre, moved 4 units
            // inwards so that none lies on the border. With x 10 and width 100, the columns fall
            // at 14, 60 and 106.
            for (float fx : {0.0f, 0.5f, 1.0f})
                for (float fy : {0.0f, 0.5f, 1.0f}) {
                    const engine::Vec2 p{r.x + inset + fx * (r.width - 2 * inset),
                                         r.y + inset + fy * (r.height - 2 * inset)};
                    SCOPED_TRACE(testing::Message() << button->Owner().Name() << " at " << p.x << "," << p.y);
                    if (strip.Contains(p)) ++underTheStrip;
                    // The hit test must return this very button; a banner graphic on top would
                    // give another result or none.
                    EXPECT_EQ(world.Get<engine::UiSystem>().TopmostSelectableAt(p), button);
                }
        }
        // Else the check above would hold for a sheet laid out clear of the banner.
        EXPECT_GT(underTheStrip, 0) << "the banner no longer reaches the sheet's buttons";
        // Sheet and banner are both removed and a frame is run, so the second order starts without
        // the first pair.
        sheet->Dismiss(0);
        world.Destroy(banner.Get());
        world.Step(1.0 / 60);
    }
}
