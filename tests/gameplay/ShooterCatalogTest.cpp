#include "gameplay/shooters/ShooterCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetStore.h"
#include "engine/io/Files.h"
#include "tests/support/TempDataDir.h"

using namespace Project;

namespace {

ShooterData Data(std::string id) {
    ShooterData data;
    data.id = std::move(id);
    data.shooterTemplate = "Shooter";
    return data;
}

ShooterCatalog MakeCatalog(int regular, int loop) {
    ShooterCatalog catalog;
    for (int i = 0; i < regular; ++i) catalog.shooterList.push_back(Data("s" + std::to_string(i)));
    for (int i = 0; i < loop; ++i) catalog.shooterLoopList.push_back(Data("loop" + std::to_string(i)));
    return catalog;
}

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
    EXPECT_EQ(MakeCatalog(2, 0).Validate(), "");
    EXPECT_EQ(MakeCatalog(0, 2).Validate(), "shooterList is empty, so there is no shooter of level 0");
    ShooterCatalog noTemplate = MakeCatalog(2, 1);
    noTemplate.shooterLoopList[0].shooterTemplate.clear();
    EXPECT_EQ(noTemplate.Validate(), "shooterLoopList[0].shooterTemplate is empty");

    testsupport::TempDataDir dir;
    engine::AssetStore::SetFolder(dir.Path());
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

TEST(ShooterCatalogTest, TheGamesCatalogLoadsWithStatsForEveryLevel) {
    engine::AssetStore::Clear();
    const ShooterCatalog& catalog = ShooterCatalog::Load();
    ASSERT_GE(catalog.MaxLevel(), 0);
    for (int level = 0; level <= catalog.MaxLevel(); ++level)
        EXPECT_FALSE(catalog.GetData(level)->StatsList().empty()) << level;
}

}  // namespace
