/*
 * Checks that the asset store turns a JSON file in its folder into a typed object, keeps that
 * object for later loads and reports bad or absent files. The fixture points the process-wide
 * store at a temporary folder, and each test writes its own files there before loading.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetStore.h"
#include "tests/support/TempDataDir.h"

using namespace engine;

namespace {

struct Entry {
    int level = 0;
    // An entry whose JSON has no speed keeps this 1, as the first entry of the first test does.
    float speed = 1;
    ENGINE_JSON_FIELDS(Entry, level, speed)
};
struct Catalog {
    std::vector<Entry> entries;
    ENGINE_JSON_FIELDS(Catalog, entries)
};

class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override { AssetStore::SetFolder(dir.Path()); }
    // The folder setting is static and outlives the fixture, so it is emptied before the dir
    // member is destroyed.
    void TearDown() override { AssetStore::SetFolder({}); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir.File(name + ".json")) << text;
    }
    testsupport::TempDataDir dir;
};

}  // namespace

TEST_F(AssetStoreTest, LoadsOnceAndKeepsDefaultsForMissingMembers) {
    Write("Catalog", R"({"entries":[{"level":3},{"level":4,"speed":2.5}]})");
    const Catalog& c = AssetStore::Load<Catalog>("Catalog");
    ASSERT_EQ(c.entries.size(), 2u);
    EXPECT_EQ(c.entries[0].level, 3);
    EXPECT_FLOAT_EQ(c.entries[0].speed, 1);
    // The file now lists no entries, so getting the same address back shows that the second load
    // did not replace the object c refers to.
    Write("Catalog", R"({"entries":[]})");
    EXPECT_EQ(&AssetStore::Load<Catalog>("Catalog"), &c);  // read once
}

TEST_F(AssetStoreTest, BadAssetsNameTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    const Case cases[] = {
        {R"({"entries":[{"level":"x"}]})", "entries[0].level"},
        {R"({"entries":)", "Catalog.json"},
    };
    for (const Case& c : cases) {
        // Drops what is kept under this name, so each case is parsed from the text just written.
        AssetStore::Clear();
        Write("Catalog", c.text);
        try {
            AssetStore::Load<Catalog>("Catalog");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(AssetStore::Load<Catalog>("Missing"), AssetError);
    EXPECT_EQ(AssetStore::TryLoad<Catalog>("Missing"), nullptr);
}
