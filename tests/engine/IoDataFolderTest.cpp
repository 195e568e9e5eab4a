/*
 * Checks which folder is chosen for the game's data, and that the folder is created when first
 * needed. An override comes first, then PEGFALL_DATA_DIR, XDG_DATA_HOME and HOME in that order. A
 * stamp goes with the choice, so a caller may keep a resolved path for as long as the stamp stays
 * the same.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/DataFolder.h"
#include "tests/support/TempDataDir.h"

using namespace engine;

namespace {

// Sets or clears an environment variable for one scope.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // The text is copied, since the pointer from getenv may not survive the change below.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name has to outlive this object; the string literals used
    // here do.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(IoDataFolderTest, ResolvesOverrideThenVariablesThenHome) {
    struct Case {
        const char* overrideDir;
        const char* dataDir;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // An empty variable counts as unset: with "" for the data folder the choice falls to
    // /x/pegfall. The last two variables get a subfolder added, while the first two sources are
    // used as they are.
    const Case cases[] = {
        {"/o", "/d", "/x", "/h", "/o"},
        {nullptr, "/d", "/x", "/h", "/d"},
        {nullptr, "", "/x", "/h", "/x/pegfall"},
        {nullptr, nullptr, "/x", "/h", "/x/pegfall"},
        {nullptr, nullptr, "", "/h", "/h/.local/share/pegfall"},
        {nullptr, nullptr, nullptr, "/h", "/h/.local/share/pegfall"},
    };
    // A path kept while the stamp holds is the path Resolve gives.
    std::filesystem::path before = DataFolder::Resolve();
    std::uint64_t stamp = DataFolder::Stamp();
    for (const auto& c : cases) {
        EnvVar data("PEGFALL_DATA_DIR", c.dataDir);
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        if (c.overrideDir) DataFolder::SetOverride(c.overrideDir);
        EXPECT_EQ(DataFolder::Resolve(), std::filesystem::path(c.expected));
        std::uint64_t now = DataFolder::Stamp();
        // The rule runs one way: a new path needs a new stamp. Where two cases in a row give the
        // same path, as with /x/pegfall, the stamp is left unchecked.
        if (DataFolder::Resolve() != before) {
            EXPECT_NE(now, stamp) << c.expected;
        }
        // Asking again with nothing changed must give the same stamp, or a kept path would never
        // be reused.
        EXPECT_EQ(DataFolder::Stamp(), now);
        before = DataFolder::Resolve();
        stamp = now;
        DataFolder::ClearOverride();
    }
}

TEST(IoDataFolderTest, PathCreatesTheFolderOnFirstUse) {
    testsupport::TempDataDir dir;
    auto nested = dir.Path() / "deeper" / "still";
    DataFolder::SetOverride(nested);
    // Setting the override creates nothing; the call to Path below does, including the parent
    // folder.
    EXPECT_FALSE(std::filesystem::exists(nested));
    EXPECT_EQ(DataFolder::Path(), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_EQ(DataFolder::File("GlobalMain.kiv"), nested / "GlobalMain.kiv");
    DataFolder::ClearOverride();
    EXPECT_EQ(DataFolder::Path(), dir.Path());
}
