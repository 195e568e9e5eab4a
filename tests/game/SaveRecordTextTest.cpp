/*
 * Compares two ways of writing a save record as JSON: appending the text straight to a buffer, and
 * building a tree that is then dumped. Each record type of the game is tried with its default
 * values and then with seeded random ones, and the two texts must be equal to the byte. The two
 * FillOther specialisations teach the random filler the container types these records use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/GlobalMainSave.h"
#include "core/save/InGameMainSave.h"
#include "core/settings/SettingsSave.h"
#include "core/util/KeyValueDict.h"
#include "core/util/ReflectionUtils.h"
#include "engine/io/JsonRecord.h"
#include "game/content/SaveRecordList.h"
#include "gameplay/shooters/ShooterSave.h"
#include "services/popups/PopupSaveGlobal.h"
#include "services/stock/StockSave.h"
#include "services/tutorial/KTutorialSave.h"
#include "tests/support/RandomRecords.h"

template <class E>
struct testsupport::FillOther<Project::EntryList<E>> {
    static void Fill(RecordFiller& filler, Project::EntryList<E>& list, int depth) {
        list.clear();
        // The count is drawn at the list's own depth and the entries are filled one level deeper,
        // so the filler can tell how far it has nested.
        for (size_t i = filler.Count(depth); i > 0; --i) {
            E entry{};
            filler.Fill(entry, depth + 1);
            list.push_back(std::move(entry));
        }
    }
};

template <class K, class V>
struct testsupport::FillOther<KivCore::KeyValueDict<K, V>> {
    static void Fill(RecordFiller& filler, KivCore::KeyValueDict<K, V>& dict, int depth) {
        dict.keyValuePairs.clear();
        for (size_t i = filler.Count(depth); i > 0; --i) {
            // The dict holds its pairs by pointer, so each round of the loop needs a new one. Keys
            // are not compared, so a key may occur twice.
            auto pair = std::make_shared<KivCore::KeyValue<K, V>>();
            filler.Fill(pair->key, depth + 1);
            filler.Fill(pair->value, depth + 1);
            dict.keyValuePairs.push_back(std::move(pair));
        }
    }
};

namespace {

using SaveRecords = KivCore::TypeList<Project::ShooterSave, KivExtras::KTutorialSave, KivExtras::StockSave,
                                      KivExtras::PopupSaveGlobal, KivCore::SettingsSave,
                                      KivCore::GlobalMainSave, KivCore::InGameMainSave>;

template <class... Ts>
std::vector<std::string> Names(KivCore::TypeList<Ts...>) {
    return {std::string(KivCore::TypeName<Ts>())...};
}

template <class T>
void ExpectAppendedTextIsTheDumpedTree(std::uint64_t seed) {
    testsupport::RecordFiller filler(seed);
    std::string out;
    for (int round = 0; round < 500; ++round) {
        T record{};
        // Round 0 keeps the defaults; the other 499 rounds draw on from the same filler, so the
        // seed and round in a failure message are enough to find the record again.
        if (round > 0) filler.Fill(record);
        out.clear();
        engine::AppendJsonText(out, record);
        ASSERT_EQ(out, engine::DumpJson(engine::ToJson(record)))
            << KivCore::TypeName<T>() << ", seed " << seed << ", round " << round;
    }
}

template <class... Ts>
void ExpectForEach(KivCore::TypeList<Ts...>) {
    // The comma fold runs from left to right, so the seeds are fixed by the list's order: 100 for
    // ShooterSave up to 106 for InGameMainSave.
    std::uint64_t seed = 100;
    (ExpectAppendedTextIsTheDumpedTree<Ts>(seed++), ...);
}

// The text a record is written as may be appended straight into a buffer
// instead of dumped from a tree; for each record of the game the two agree,
// defaults and seeded values alike.
TEST(SaveRecordTextTest, EveryRecordAppendsTheTextItsTreeDumps) {
    // Compares order as well as names, and stops here on a difference, so a record missing from
    // SaveRecords cannot go untested unnoticed.
    ASSERT_EQ(Names(SaveRecords{}), game::SaveRecordNames()) << "a record joined or left the game's list";
    ExpectForEach(SaveRecords{});
}

}  // namespace
