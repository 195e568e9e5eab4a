/*
 * Covers two logging behaviours: KLogger writes nothing while its debug switch is off, and
 * LogHelper wraps text, numbers and colours in rich-text tags. The first test watches the log
 * through a LogRecorder, and the others compare returned strings.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/util/KLogger.h"
#include "core/util/LogHelper.h"
#include "engine/scene/World.h"
#include "tests/support/LogRecorder.h"

using namespace KivCore::Common::KivLogger;
using engine::Color;

namespace {
const std::string kTitle = "<color=#FF8500FF> <<KIV>> </color>";
}

TEST(KLoggerTest, IsSwitchedOffAndWritesNothing) {
    testsupport::LogRecorder log;
    engine::World world;
    engine::SceneObject* context = world.CreateObject("ctx");
    EXPECT_FALSE(KLogger::CheckKLogStatus());
    EXPECT_FALSE(KLogger::EnableDebug);
    // The calls mix text, numbers, colours, context objects and log types, so an overload that
    // bypasses the switch would leave a line in the recorder.
    KLogger::KLog("text");
    KLogger::KLog("text", context);
    KLogger::KLog("text", LogType::Error);
    KLogger::KLog("text", context, LogType::Warning, true);
    KLogger::KLog("text", Color::Red());
    KLogger::KLog("text", Color::Red(), context);
    KLogger::KLog(std::string("text"), Color::Red(), LogType::Log, false);
    KLogger::KLog(42);
    KLogger::KLog(4.5, context, LogType::Exception);
    KLogger::KLog(7, Color::Green(), LogType::Assert, true);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(LogHelperTest, ColoursAreUpperHexRGBAClampedAndRounded) {
    EXPECT_EQ(LogHelper::GetColor(LogHelper::TitleColor), "FF8500FF");
    EXPECT_EQ(LogHelper::GetColor(Color(0, 0, 0, 0)), "00000000");
    // 2 is clamped to FF and -1 to 00, while 0.5 * 255 = 127.5 rounds up to 128, which is 80 in
    // hex.
    EXPECT_EQ(LogHelper::GetColor(Color(2, -1, 0.5f, 1)), "FF0080FF");
    EXPECT_EQ(LogHelper::Title, "KIV");
}

TEST(LogHelperTest, MessagesCarryTheTitleTag) {
    EXPECT_EQ(LogHelper::GetMessage("plain"), kTitle + " plain");
    // With a colour there is no space after the title's closing tag.
    EXPECT_EQ(LogHelper::GetMessage("warn", Color::Red()), kTitle + "<color=#FF0000FF>warn</color>");
    EXPECT_EQ(LogHelper::GetBaseMessage("x", Color::Blue()), "<color=#0000FFFF>x</color>");
    EXPECT_EQ(LogHelper::GetMessage(12), kTitle + " 12");
    EXPECT_EQ(LogHelper::GetBaseMessage(3, Color::Green()), "<color=#00FF00FF>3</color>");
}

TEST(LogHelperTest, ColouredMessagesFollowTheirColourTexts) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A message is split at its RGBA texts and empty runs are dropped. The first run takes the
    // first colour found, the second run the second, and so on. In "Start RGBA(0, 1, 0, 1) ok" the
    // only colour therefore also paints "Start ", which stands before it. A message that is
    // nothing but a colour has no runs and ends up empty.
    const Case cases[] = {
        {"no colours here", "no colours here"},
        {"RGBA(1, 0, 0, 1)Error", "<color=#FF0000FF>Error</color>"},
        {"Start RGBA(0, 1, 0, 1) ok", "<color=#00FF00FF>Start </color><color=#00FF00FF> ok</color>"},
        // Three runs, two colours: the last colour serves the third run.
        {"a RGBA(1, 0, 0, 1)b RGBA(0, 0, 1, 1)c",
         "<color=#FF0000FF>a </color><color=#0000FFFF>b </color><color=#0000FFFF>c</color>"},
        {"RGBA(0.5, 0.25, 0, 1.0)half", "<color=#804000FF>half</color>"},
        // A number outside 0 and 1 is not a colour text.
        {"RGBA(2, 0, 0, 1) plain", "RGBA(2, 0, 0, 1) plain"},
        // Lower case counts as a colour but is not split, so its run is dropped.
        {"x rgba(1, 0, 0, 1) y", ""},
        {"RGBA(1, 0, 0, 1)", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LogHelper::GetColoredMessage(c.in), c.out) << c.in;
    // GetMessage without a colour argument sends the text through the same colouring before it
    // adds the title and a space.
    EXPECT_EQ(LogHelper::GetMessage("RGBA(1, 0, 0, 1)Error"), kTitle + " <color=#FF0000FF>Error</color>");
}
