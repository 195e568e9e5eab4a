/*
 * Builds the fader from its registered template in a bare world, runs its manager's start steps by
 * hand and steps the clock. The cover must start hidden, be fully opaque after the first step and
 * be gone a few steps later.
 */
#include <gtest/gtest.h>

#include "core/managers/SingletonExtension.h"
#include "core/scenes/FaderManager.h"
#include "core/scenes/KFader.h"
#include "engine/scene/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "game/content/FaderContent.h"

using namespace KivCore;

TEST(FaderContentTest, FaderTemplateIsAHiddenCoverAboveEveryCanvasThatRevealsAtStart) {
    game::RegisterFaderContent();
    KivCore::SingletonExtension::RemoveAll();
    KFader::ResetProcessStateForTests();
    engine::World world;
    engine::SceneObject* root = world.Instantiate(game::kFaderTemplate);
    ASSERT_NE(root, nullptr);
    auto* manager = root->GetComponent<FaderManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->FaderRoot(), nullptr);
    ASSERT_NE(manager->FaderAnimator(), nullptr);
    EXPECT_FALSE(manager->FaderRoot()->ActiveSelf());
    EXPECT_GE(manager->FaderRoot()->GetComponent<engine::UiCanvas>()->sortOrder, 10000);

    manager->KAwake();
    manager->KStart();
    world.Step(0.125);
    EXPECT_TRUE(manager->FaderRoot()->ActiveSelf());
    auto* image = manager->FaderRoot()->GetComponentInChildren<engine::UiImage>();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->GetAlpha(), 1);
    // With the step above this makes 0.5 s of world time, by which the reveal must have ended and
    // switched the cover off.
    world.StepFrames(3, 0.125);
    EXPECT_FALSE(manager->FaderRoot()->ActiveSelf());
    // The fader's process state and the manager's instance outlive this world, so both are cleared
    // for the next test.
    KFader::ResetProcessStateForTests();
    FaderManager::Instance.Reset();
}
