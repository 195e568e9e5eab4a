/*
 * Exercises the key-value preferences store against real files in a temporary folder. The tests
 * set values, save, then build a second store on the same path, so what they check has been
 * through the JSON text on disk. They also cover fallbacks, deletion, recovery from unreadable
 * files and the shared default store.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"

using namespace engine;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    // Must stay declared before file, whose initializer calls it; members are initialized in
    // declaration order.
    testsupport::TempDataDir dir;
    std::filesystem::path file = dir.File("prefs.json");
};

}  // namespace

TEST_F(PrefsTest, TypedValuesSurviveSaveAndReopen) {
    {
        Preferences prefs(file);
        prefs.SetInt("CURRENT_LEVEL", 12);
        prefs.SetFloat("SavedGameplayTime", 0.1f);
        prefs.SetString("name", "Ünïcode");
        prefs.SetBool("RateUs", true);
        EXPECT_FALSE(Files::Exists(file)) << "nothing is written before Save";
        ASSERT_TRUE(prefs.Save());
    }
    // Pins the exact text: compact, keys in the order they were set, and the float in short form.
    // Widened to double, 0.1f would print as 0.10000000149011612.
    EXPECT_EQ(Files::Read(file).contents,
              R"({"CURRENT_LEVEL":12,"SavedGameplayTime":0.1,"name":"Ünïcode","RateUs":true})");
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("CURRENT_LEVEL"), 12);
    EXPECT_EQ(prefs.GetFloat("SavedGameplayTime"), 0.1f);
    EXPECT_EQ(prefs.GetString("name"), "Ünïcode");
    EXPECT_TRUE(prefs.GetBool("RateUs"));
    EXPECT_FALSE(prefs.Dirty());
}

TEST_F(PrefsTest, MissingKeysAndOtherTypesGiveTheFallback) {
    Preferences prefs(file);
    prefs.SetString("text", "3");
    prefs.SetInt("int", 3);
    prefs.SetFloat("float", 2.5f);
    // Values are not converted on reading: the string "3" is not parsed and 2.5 is not truncated,
    // so both give -1.
    EXPECT_EQ(prefs.GetInt("absent", -1), -1);
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetInt("float", -1), -1);
    EXPECT_EQ(prefs.GetFloat("int", -1), 3.0f) << "a whole number reads as a float";
    EXPECT_EQ(prefs.GetString("int", "fb"), "fb");
    EXPECT_EQ(prefs.GetBool("int", true), true);
    EXPECT_EQ(prefs.GetFloat("absent"), 0.0f);
}

TEST_F(PrefsTest, HasDeleteAndDeleteAll) {
    Preferences prefs(file);
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    EXPECT_TRUE(prefs.Has("a"));
    prefs.Delete("a");
    // Deleting an absent key has no effect; b survives into the saved file.
    prefs.Delete("never-there");
    EXPECT_FALSE(prefs.Has("a"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Files::Read(file).contents, R"({"b":2})");
    prefs.DeleteAll();
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Files::Read(file).contents, "{}");
    prefs.SetInt("c", 1);
    prefs.Reload();
    EXPECT_FALSE(prefs.Has("c")) << "unsaved changes are dropped on reload";
}

TEST_F(PrefsTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Each bad start keeps its own copy: the first as ".bad", then numbered.
    int start = 0;
    for (const char* bad : {"{\"CURRENT_LEVEL\":", "[1,2]", "\x01\x02garbage", ""}) {
        ++start;
        const std::string kept =
            start == 1 ? "prefs.json.bad" : "prefs.json." + std::to_string(start) + ".bad";
        ASSERT_TRUE(Files::WriteWhole(file, bad));
        // Created before the store because the warning is logged during construction, and anew in
        // each pass so that exactly one line is expected.
        testsupport::LogRecorder log;
        Preferences prefs(file);
        EXPECT_FALSE(prefs.Has("CURRENT_LEVEL"));
        // The bad file is moved, not copied, which leaves the original path free for the Save
        // below.
        EXPECT_FALSE(Files::Exists(file));
        EXPECT_EQ(Files::Read(dir.File(kept)).contents, bad);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_TRUE(log.Contains("preferences file " + file.string() + " is unreadable ("))
            << log.Lines()[0].text;
        EXPECT_TRUE(log.Contains("; kept as " + dir.File(kept).string() + "; starting empty"));
        prefs.SetInt("CURRENT_LEVEL", 1);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(file).GetInt("CURRENT_LEVEL"), 1);
    }
}

TEST_F(PrefsTest, DefaultStoreLivesInTheCurrentDataFolder) {
    Preferences& prefs = Preferences::Default();
    EXPECT_EQ(prefs.File(), dir.File(Preferences::kFileName));
    prefs.SetBool("RateUs", true);
    ASSERT_TRUE(prefs.Save());
    EXPECT_TRUE(Files::Exists(dir.File("preferences.json")));
    {
        // While this second folder exists it is the current one, so Default() must be called again
        // rather than reusing prefs. Its destruction brings the first folder back.
        testsupport::TempDataDir other;
        EXPECT_FALSE(Preferences::Default().Has("RateUs"));
    }
    EXPECT_TRUE(Preferences::Default().GetBool("RateUs"));
}
