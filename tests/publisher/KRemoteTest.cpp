/*
 * Pins remote reads to the default passed by the caller, and the publisher switches to their
 * built-in values, with no fixture or setup.
 */
#include <gtest/gtest.h>

#include "publisher/pub/KRemote.h"
#include "publisher/pub/PubEvents.h"

using namespace KivExtras::PubSystem;

TEST(KRemoteTest, EveryReadAnswersTheCallersDefault) {
    EXPECT_EQ(KRemote::GetRemoteInt("InterAdStartLevelNumber", 0), 0);
    // The same key with another default gives the new default, so the first read left nothing
    // behind.
    EXPECT_EQ(KRemote::GetRemoteInt("InterAdStartLevelNumber", 7), 7);
    EXPECT_EQ(KRemote::GetRemoteString("any", "fallback"), "fallback");
    EXPECT_FLOAT_EQ(KRemote::GetRemoteFloat("mt_inter_ad_trigger_time", 30.f), 30.f);
    // 2^40 needs more than 32 bits; its low 32 bits are all zero, so a value cut to an int would
    // come back as 0.
    EXPECT_EQ(KRemote::GetRemoteLong("big", int64_t{1} << 40), int64_t{1} << 40);
    EXPECT_TRUE(KRemote::GetRemoteBool("flag", true));
    EXPECT_FALSE(KRemote::GetRemoteBool("flag", false));
}

TEST(KRemoteTest, PublisherSwitchesUseTheirDefaults) {
    EXPECT_FALSE(PubEvents::EnableInterAdOnNextButtonClicked());
    EXPECT_FALSE(PubEvents::EnableInterAdOnLevelCompleted());
    EXPECT_EQ(PubEvents::InterAdStartLevelNumber(), 0);
    EXPECT_TRUE(PubEvents::EnableInterOnFailed());
    EXPECT_FALSE(PubEvents::EnableTransactionEvents());
}
