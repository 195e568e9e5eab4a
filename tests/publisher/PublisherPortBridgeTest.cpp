/*
 * Checks that calls made on the port arrive at the publisher code once the bridge is installed.
 * The fixture installs the bridge before the test and takes it out afterwards, because the port is
 * static.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/ports/PublisherPort.h"
#include "engine/io/Preferences.h"
#include "engine/scene/World.h"
#include "outside/OutsideServices.h"
#include "publisher/PublisherPortBridge.h"
#include "publisher/sdk/CoreAnalyticsHelper.h"
#include "tests/support/TempDataDir.h"

namespace {

class PublisherPortBridgeTest : public ::testing::Test {
protected:
    PublisherPortBridgeTest() { KivExtras::PubSystem::PublisherPortBridge::Install(); }
    ~PublisherPortBridgeTest() override {
        KivCore::PublisherPort::Install(nullptr);
        Corvane_SDK::CoreAnalyticsHelper::ResetForTests();
        outside::OutsideServices::ResetForTests();
    }
    testsupport::TempDataDir dir;
    engine::World world;
};

}  // namespace

// Lower layers see the publisher only through the port: once the bridge is in,
// their calls reach the real facades.
TEST_F(PublisherPortBridgeTest, PortCallsReachThePublisherFacades) {
    // An optional keeps "not answered yet" apart from an answer of false.
    std::optional<bool> rewarded;
    KivCore::PublisherPort::Get().ShowRewarded("RW_Merge_", [&](bool ok) { rewarded = ok; });
    // The answer may come some frames after the call, so the world is stepped before looking.
    world.StepFrames(3);
    ASSERT_TRUE(rewarded.has_value()) << "the callback must always be answered";
    EXPECT_FALSE(*rewarded) << "no ad service is started, so no ad is ready";

    // Index 4 is stored as level 5, which shows that the call got through to the preferences.
    KivCore::PublisherPort::Get().LevelStarted(4);
    EXPECT_EQ(engine::Preferences::Default().GetInt("CURRENT_LEVEL", -1), 5);
}
