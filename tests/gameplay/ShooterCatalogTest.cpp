/*
 * Checks how a shooter catalog maps levels to data and how it reports bad data. Small catalogs are
 * built in memory from one valid pattern and then spoiled in one place, so the expected message
 * points at exactly that entry. An empty message means the catalog is valid. Loading is tested
 * through the asset store, whose folder and cache are shared state that a test has to put back.
 */
#include "gameplay/shooters/ShooterCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/io/Files.h"
#include "tests/support/TempDataDir.h"

using namespace Project;

namespace {

using KivCore::KStatEnum;

KivCore::KStatField Stat(KStatEnum stat, float value) {
    KivCore::KStatField field;
    field.statEnum = stat;
    field.value = value;
    return field;
}

// The valid baseline for the tests below. They edit the stats by index, so the order matters: 0
// BallLevel, 1 AttackSpeed, 2 EmpowerCount, 3 EmpowerLevel.
ShooterData Data(std::string id) {
    ShooterData data;
    data.id = std::move(id);
    data.shooterTemplate = "Shooter";
    data.statsList = {Stat(KStatEnum::BallLevel, 0), Stat(KStatEnum::AttackSpeed, 0.7f),
                      Stat(KStatEnum::EmpowerCount, 10), Stat(KStatEnum::EmpowerLevel, 1)};
    return data;
}

ShooterCatalog MakeCatalog(int regular, int loop) {
    ShooterCatalog catalog;
    for (int i = 0; i < regular; ++i) catalog.shooterList.push_back(Data("s" + std::to_string(i)));
    for (int i = 0; i < loop; ++i) catalog.shooterLoopList.push_back(Data("loop" + std::to_string(i)));
    return catalog;
}

// Levels count on from the first list into the second: with 10 and 5 entries, level 12 is loop
// entry 12 - 10 = 2 and the highest is 14. Level 15 does not wrap round to loop0.
TEST(ShooterCatalogTest, LevelsRunThroughBothListsOnceAndNoFurther) {
    ShooterCatalog catalog = MakeCatalog(10, 5);
    struct Case {
        int level;
        const char* id;  // null: no data
    };
    for (Case c : {Case{0, "s0"}, Case{9, "s9"}, Case{10, "loop0"}, Case{12, "loop2"}, Case{14, "loop4"},
                   Case{15, nullptr}, Case{-1, nullptr}}) {
        const ShooterData* data = catalog.GetData(c.level);
        if (c.id) {
            ASSERT_NE(data, nullptr) << c.level;
            EXPECT_EQ(data->GetID(), c.id) << c.level;
        } else {
            EXPECT_EQ(data, nullptr) << c.level;
        }
    }
    EXPECT_EQ(catalog.MaxLevel(), 14);
}

TEST(ShooterCatalogTest, ValidationNamesTheAssetAndTheProblem) {
    // The loop list may be empty, but the regular list may not, because it supplies level 0.
    EXPECT_EQ(MakeCatalog(2, 0).Validate(), "");
    EXPECT_EQ(MakeCatalog(0, 2).Validate(), "shooterList is empty, so there is no shooter of level 0");
    ShooterCatalog noTemplate = MakeCatalog(2, 1);
    noTemplate.shooterLoopList[0].shooterTemplate.clear();
    EXPECT_EQ(noTemplate.Validate(), "shooterLoopList[0].shooterTemplate is empty");

    testsupport::TempDataDir dir;
    engine::AssetStore::SetFolder(dir.Path());
    // Cleared after the folder changes, so that nothing cached from an earlier load is used in
    // place of the file written here.
    engine::AssetStore::Clear();
    ASSERT_TRUE(engine::Files::WriteWhole(dir.File("BadShooters.json"),
                                          "{\"shooterList\":[],\"shooterLoopList\":[]}"));
    try {
        ShooterCatalog::Load("BadShooters");
        ADD_FAILURE() << "an empty catalog loaded";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("BadShooters.json: shooterList is empty"), std::string::npos)
            << e.what();
    }
    engine::AssetStore::Clear();
    engine::AssetStore::SetFolder({});
}

// The edits go to entry 1 of three rather than entry 0, so a message with a wrong index would show
// up.
TEST(ShooterCatalogTest, EachShooterHasEachGameStatOnceAndInRange) {
    using Stats = std::vector<KivCore::KStatField>;
    // Names the stat by its text key and leaves the enum alone. Both forms meet in one check:
    // "health" can stand in for BallLevel, and next to BallLevel it counts as a repeat.
    auto keyed = [](const char* key, float value) {
        KivCore::KStatField field;
        field.key = key;
        field.value = value;
        return field;
    };
    struct Case {
        std::function<void(Stats&)> edit;  // on shooterList[1]
        const char* problem;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A key outside the four game stats, such as luck, passes with any number, here -3. NaN must
    // fail the AttackSpeed check although every ordered comparison with it is false, so a plain
    // "value <= 0" test would let it through. EmpowerLevel -0.5 breaks two rules, and the range is
    // reported before the fraction.
    const Case cases[] = {
        {[&](Stats& s) { s[0] = keyed("health", 2); }, ""},  // the key BallLevel stands for
        {[&](Stats& s) { s.push_back(keyed("luck", -3)); }, ""},
        {[](Stats& s) { s[2].value = 0; }, ""},
        {[](Stats& s) { s.erase(s.begin() + 3); }, "shooterList[1].statsList has no EmpowerLevel"},
        {[](Stats& s) { s[2].statEnum = KStatEnum::AttackSpeed; },
         "shooterList[1].statsList[2] repeats AttackSpeed of statsList[1]"},
        {[&](Stats& s) { s.push_back(keyed("health", 1)); },
         "shooterList[1].statsList[4] repeats BallLevel of statsList[0]"},
        {[](Stats& s) { s.push_back({}); }, "shooterList[1].statsList[4] names no stat"},
        {[](Stats& s) { s[0].value = -1; },
         "shooterList[1].statsList[0].value is -1: BallLevel must not be below 0"},
        {[](Stats& s) { s[0].value = 1.5f; },
         "shooterList[1].statsList[0].value is 1.5: BallLevel must be a whole number"},
        {[](Stats& s) { s[1].value = 0; },
         "shooterList[1].statsList[1].value is 0: AttackSpeed must be above 0"},
        {[](Stats& s) { s[1].value = -0.5f; },
         "shooterList[1].statsList[1].value is -0.5: AttackSpeed must be above 0"},
        {[nan](Stats& s) { s[1].value = nan; },
         "shooterList[1].statsList[1].value is nan: AttackSpeed must be above 0"},
        {[](Stats& s) { s[2].value = 2.5f; },
         "shooterList[1].statsList[2].value is 2.5: EmpowerCount must be a whole number"},
        {[](Stats& s) { s[3].value = -0.5f; },
         "shooterList[1].statsList[3].value is -0.5: EmpowerLevel must not be below 0"},
    };
    for (const Case& c : cases) {
        ShooterCatalog catalog = MakeCatalog(3, 1);
        c.edit(catalog.shooterList[1].statsList);
        // The loop variable is a reference into the array, so the pointer difference is the index
        // of the case.
        EXPECT_EQ(catalog.Validate(), c.problem) << "case " << &c - cases;
    }
    ShooterCatalog loop = MakeCatalog(1, 2);
    loop.shooterLoopList[1].statsList.clear();
    EXPECT_EQ(loop.Validate(), "shooterLoopList[1].statsList has no BallLevel");
}

TEST(ShooterCatalogTest, TheGamesCatalogLoadsWithStatsForEveryLevel) {
    engine::AssetStore::Clear();
    const ShooterCatalog& catalog = ShooterCatalog::Load();
    // Stops here if there are no levels; otherwise the loop below would run zero times and pass
    // without checking anything.
    ASSERT_GE(catalog.MaxLevel(), 0);
    for (int level = 0; level <= catalog.MaxLevel(); ++level)
        EXPECT_FALSE(catalog.GetData(level)->StatsList().empty()) << level;
}

}  // namespace
