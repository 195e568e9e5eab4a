/*
 * Checks the shipped JSON assets by starting the game's content on temporary copies of them, once
 * unchanged and once for each deliberately broken field. PrepareOnEditedCopy makes the copy,
 * applies the edit and returns the error text, empty on success. Each start runs in a child
 * process of a death test, which reports back through its exit code and stderr. The unchanged run
 * also compares the files on disk with the names the asset store has loaded, so a file that
 * nothing reads fails the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "publisher/sdk/CorvaneRemoteConfigSettings.h"
#include "publisher/sdk/CorvaneSettings.h"
#include "tests/game/EditedAssets.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;

// The asset names of every file in the folder ("Corvane SDK/CorvaneSettings").
std::vector<std::string> AssetFiles(const fs::path& folder) {
    // Names are relative, without extension and with forward slashes on all platforms, since they
    // are compared as plain strings with the store's loaded names.
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(fs::relative(entry.path(), folder).replace_extension().generic_string());
    // Directory iteration has no fixed order; sorting keeps the list of unread files the same from
    // run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// The publisher's settings, which it reads when it starts and, malformed,
// treats as missing: read here as strictly as the game's own.
std::string LoadPublisherSettings() {
    // Empty means both files loaded. Otherwise the text is that of the first failure, and the
    // second file is not tried if the first one fails.
    try {
        engine::AssetStore::Load<Corvane_SDK::CorvaneSettings>("Corvane SDK/CorvaneSettings");
        engine::AssetStore::Load<Corvane_SDK::CorvaneRemoteConfigSettings>(
            "Corvane SDK/CorvaneRemoteConfigSettings");
    } catch (const engine::AssetError& e) {
        return e.what();
    }
    return "";
}

// Each in a fresh process: the content registers once per process.
TEST(AssetsTest, EveryAssetLoadsAndPassesItsChecks) {
    // The threadsafe style runs the test binary anew for the child instead of carrying on from a
    // fork, so the child starts without content registered by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The publisher's settings are loaded before the loaded names are taken, so that those files
    // count as read. The child exits with 0 when there is no error and no unread file; otherwise
    // it prints the causes to stderr, which the failure message shows.
    EXPECT_EXIT(
        {
            testsupport::LogRecorder log;
            testsupport::TempDataDir assets;
            std::string error = gametest::PrepareOnEditedCopy(assets.Path(), "", [](auto&) {});
            if (error.empty()) error = LoadPublisherSettings();
            std::vector<std::string> unread;
            const std::vector<std::string> loaded = engine::AssetStore::LoadedNames();
            for (const std::string& name : AssetFiles(assets.Path()))
                if (std::find(loaded.begin(), loaded.end(), name) == loaded.end()) unread.push_back(name);
            for (const std::string& name : unread) std::fprintf(stderr, "never read: %s\n", name.c_str());
            if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(error.empty() && unread.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// One way to break one file. The value is JSON so that a row can hold a number, a string or a
// whole object. The place is written twice because the notations differ: the pointer /ballColors/3
// is ballColors[3] in the message.
struct BadField {
    const char* file;
    const char* pointer;  // where the bad value goes
    nlohmann::ordered_json value;
    const char* named;  // the field as the message names it
};

TEST(AssetsTest, ABadFieldInACopyStopsTheStartNamingTheFileAndTheField) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Wrong types, out-of-range numbers and unknown names are mixed here. The row with "luck"
    // replaces a whole entry with an object, so its error is about the stat that is now absent,
    // and the text looked for is part of that message rather than a field path.
    const BadField cases[] = {
        {"BallCatalog.json", "/ballPhysics/mass", 0, "ballPhysics.mass"},
        {"BallCatalog.json", "/ballPhysics/bounciness", "high", "ballPhysics.bounciness"},
        {"BallCatalog.json", "/ballColors/3", "orange", "ballColors[3]"},
        {"BallCatalog.json", "/pegPhysics/bounciness", 1.5, "pegPhysics.bounciness"},
        {"StageTemplates.json", "/stageTemplates/0/requiredExp", -1, "requiredExp"},
        {"ShooterCatalog.json", "/shooterList/0/statsList/1/value", "fast",
         "shooterList[0].statsList[1].value"},
        {"ShooterCatalog.json", "/shooterList/1/statsList/1/statEnum", "Speed",
         "shooterList[1].statsList[1].statEnum"},
        {"ShooterCatalog.json", "/shooterList/2/statsList/0/statEnum", 9,
         "shooterList[2].statsList[0].statEnum"},
        {"ShooterCatalog.json", "/shooterLoopList/0/statsList/3/statType", "Percentage",
         "shooterLoopList[0].statsList[3].statType"},
        {"ShooterCatalog.json",
         "/shooterList/3/statsList/3",
         {{"key", "luck"}, {"value", 1}},
         "shooterList[3].statsList has no EmpowerLevel"},
        {"ShooterCatalog.json", "/shooterList/4/statsList/1/value", -0.5,
         "shooterList[4].statsList[1].value"},
        {"ShooterCatalog.json", "/shooterLoopList/2/statsList/0/value", 2.5,
         "shooterLoopList[2].statsList[0].value"},
        {"GameManagersCatalog.json", "/managerList/2", "NoSuchManager", "managerList[2]"},
        {"BoosterData_BallValue.json", "/id", 7, "id"},
        {"BoosterData_AttackSpeed.json", "/cooldownSeconds", 0, "cooldownSeconds"},
        {"BoosterData_BallValue.json", "/increasePercent", -50, "increasePercent"},
        {"BoosterData_CollectorLevel.json", "/boostLevel", "five", "boostLevel"},
        {"BoosterData_ShootCount.json", "/shootCount", 1000, "shootCount"},
        {"Sfx_Merge.json", "/targetClipList/0", 3, "targetClipList[0]"},
        {"StockSpriteCatalog.json", "/spriteList", "Stock_Coin", "spriteList"},
        {"MergePopupData.json", "/hideCloseButton", "no", "hideCloseButton"},
    };
    for (const BadField& c : cases) {
        // Names the row in the parent's failure output, as the rows share one assertion.
        SCOPED_TRACE(std::string(c.file) + c.pointer);
        // A value that is wrongly accepted fails too: the error is then empty and contains neither
        // the file nor the field, so the child exits with 1.
        EXPECT_EXIT(
            {
                testsupport::LogRecorder log;
                testsupport::TempDataDir assets;
                const std::string error = gametest::PrepareOnEditedCopy(
                    assets.Path(), c.file,
                    [&c](auto& json) { json[nlohmann::ordered_json::json_pointer(c.pointer)] = c.value; });
                const bool named =
                    error.find(c.file) != std::string::npos && error.find(c.named) != std::string::npos;
                std::fprintf(stderr, "%s\n", error.c_str());
                std::exit(named ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace
