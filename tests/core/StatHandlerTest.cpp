/*
 * Covers the stat table, the KStat and KStatField values that feed it, and the JSON form of the
 * stored records. A key holds a flat and a percent part, and its total normally is flat + flat *
 * percent / 100. Whole-number readings, and the presence checks built on them, go through a
 * rounding that sends halves to the even neighbour and clamps to the int range. Tests build their
 * own objects, so nothing carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/stats/IKStatHolder.h"
#include "core/stats/KStat.h"
#include "core/stats/StatHandler.h"
#include "core/util/EnumName.h"
#include "core/util/Rounding.h"

using namespace KivCore;

namespace {

// Leaves statEnum and container at their defaults, so key decides where the value lands unless a
// test sets one of those two afterwards.
KStatField Field(std::string key, float value, KStatType type) {
    KStatField f;
    f.key = std::move(key);
    f.value = value;
    f.statType = type;
    return f;
}

}  // namespace

TEST(StatHandlerTest, TotalsAndRoundedTotals) {
    struct Row {
        float flat, percent, total;
        int rounded;
    };
    // A zero flat part is a case of its own: {0, 25} totals 25, the percent number itself, where
    // the formula would give 0. The other rows follow it, as in 3 + 3 * 50 / 100 = 4.5. Rounding
    // halves away from zero would fail the first and last rows, which expect 4 from 4.5 and 2 from
    // 2.5.
    const Row rows[] = {
        {3, 50, 4.5f, 4}, {5, 50, 7.5f, 8},    {0, 25, 25, 25},
        {2, 0, 2, 2},     {-5, 50, -7.5f, -8}, {1, 150, 2.5f, 2},
    };
    for (const Row& row : rows) {
        StatHandler h;
        h.SetStat("s", row.flat, KStatType::Flat, false);
        h.SetStat("s", row.percent, KStatType::Percent, false);
        EXPECT_FLOAT_EQ(h.GetTotalStatValue("s"), row.total) << row.flat << " " << row.percent;
        EXPECT_EQ(h.GetTotalStatValueRounded("s"), row.rounded) << row.flat << " " << row.percent;
    }
}

TEST(StatHandlerTest, TotalIsComputedInSinglePrecision) {
    StatHandler h;
    h.SetStat("s", 0.1f, KStatType::Flat, false);
    h.SetStat("s", 10, KStatType::Percent, false);
    float flat = 0.1f;
    // Float constants and a float variable take the expected value through single-precision steps
    // too.
    float expected = flat + flat * 10.0f / 100.0f;
    // Compared exactly, because EXPECT_FLOAT_EQ accepts a few units in the last place and would
    // hide a change of precision.
    EXPECT_EQ(h.GetTotalStatValue("s"), expected);
    EXPECT_NE(static_cast<double>(h.GetTotalStatValue("s")), 0.1 + 0.1 * 10.0 / 100.0);
}

TEST(StatHandlerTest, MissingKeyReadsAsZero) {
    StatHandler h;
    // Null from GetStat shows that the key is absent; the value readers give 0, which a stat that
    // really totals 0 would give as well.
    EXPECT_EQ(h.GetStat("nothing"), nullptr);
    EXPECT_EQ(h.GetTotalStatValue("nothing"), 0);
    EXPECT_EQ(h.GetStatValue("nothing", KStatType::Percent), 0);
    EXPECT_FALSE(h.HasStat("nothing"));
    // Starts at 99 to show that a failed TryStat overwrites its output with 0 instead of leaving
    // it alone.
    int total = 99;
    EXPECT_FALSE(h.TryStat("nothing", total));
    EXPECT_EQ(total, 0);
}

TEST(StatHandlerTest, TryStatAndHasStatUseTheRoundedTotal) {
    StatHandler h;
    h.SetStat(KStatEnum::AttackSpeed, 0.4f, KStatType::Flat, false);
    // The key has an entry by now, but 0.4 rounds to 0 and HasStat judges the rounded total. The
    // increase below brings it to about 2.6, which rounds to 3.
    EXPECT_FALSE(h.HasStat(KStatEnum::AttackSpeed));
    h.IncreaseStat(KStatEnum::AttackSpeed, 2.2f, KStatType::Flat, false);
    int total = 0;
    EXPECT_TRUE(h.TryStat("attackSpeed", total));
    EXPECT_EQ(total, 3);
}

TEST(StatHandlerTest, RoundingClampsAtTheIntRange) {
    // Casting an infinite, NaN or too large double to int is undefined in C++, so these inputs
    // have to be settled before the cast: the nearest limit for the large ones, 0 for NaN.
    EXPECT_EQ(RoundToIntHalfEven(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToIntHalfEven(-std::numeric_limits<double>::infinity()), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundToIntHalfEven(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(RoundToIntHalfEven(-3e9), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundToIntHalfEven(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(RoundToIntHalfEven(-2.5), -2);
    EXPECT_EQ(RoundToIntHalfEven(3.5), 4);
    // Halfway between the two largest ints, still inside the range: it goes to the even one and
    // must not be clamped to 2147483647.
    EXPECT_EQ(RoundToIntHalfEven(2147483646.5), 2147483646);
    StatHandler h;
    h.SetStat("big", 3e38f, KStatType::Flat, false);
    h.SetStat("big", 1000, KStatType::Percent, false);  // the float total overflows to infinity
    EXPECT_EQ(h.GetTotalStatValueRounded("big"), std::numeric_limits<int>::max());
}

TEST(StatHandlerTest, InitStatsSumsEntriesByKey) {
    // byEnum carries all three sources of a key and byContainer just the last two, so together
    // they fix the order: statEnum, then container, then key.
    KStatField byEnum = Field("ignored", 2, KStatType::Flat);
    byEnum.statEnum = KStatEnum::BallLevel;
    auto container = std::make_shared<KStatContainer>();
    container->key = "fromContainer";
    byEnum.container = container;
    KStatField byContainer = Field("ignored", 7, KStatType::Flat);
    byContainer.container = container;

    StatHandler h;
    // Six fields become four entries: "a" adds up to 1 + 2 = 3, the two "b" fields fill the flat
    // and percent parts of one entry, and byEnum and byContainer get one each.
    h.InitStats({Field("a", 1, KStatType::Flat), Field("a", 2, KStatType::Flat),
                 Field("b", 3, KStatType::Flat), Field("b", 50, KStatType::Percent), byEnum, byContainer});
    EXPECT_EQ(h.GetStatValue("a", KStatType::Flat), 3);
    EXPECT_EQ(h.GetStatValue("b", KStatType::Flat), 3);
    EXPECT_EQ(h.GetStatValue("b", KStatType::Percent), 50);
    EXPECT_EQ(h.LocalKStatDict.Count(), 4);
    // statEnum wins over key and container; BallLevel is keyed "health".
    EXPECT_EQ(h.GetStatValue(KStatEnum::BallLevel, KStatType::Flat), 2);
    EXPECT_EQ(h.GetStatValue("health", KStatType::Flat), 2);
    EXPECT_EQ(h.GetStatValue("fromContainer", KStatType::Flat), 7);
}

TEST(StatHandlerTest, CallbacksRunOnlyWhenAskedSpecificFirst) {
    StatHandler h;
    std::vector<std::string> calls;
    h.OnStatsUpdatedSpecificAction = [&](const std::string& key) { calls.push_back("specific:" + key); };
    h.OnStatsUpdatedAction = [&] { calls.push_back("general"); };
    // With false as the last argument the change is stored silently, so several changes can be
    // made and then announced by one UpdateStats call.
    h.IncreaseStat("x", 1, KStatType::Flat, false);
    h.SetStat("x", 1, KStatType::Flat, false);
    EXPECT_TRUE(calls.empty());
    h.IncreaseStat("x", 1, KStatType::Flat, true);
    // Without a key only the general callback runs; with one, the specific callback runs first and
    // receives the key as text, even when an enum was passed.
    h.UpdateStats();
    h.UpdateStats(KStatEnum::AttackSpeed);
    EXPECT_EQ(calls, (std::vector<std::string>{"specific:x", "general", "general", "specific:attackSpeed",
                                               "general"}));
}

TEST(StatHandlerTest, StatNamesAndFieldKeys) {
    EXPECT_EQ(KStatEnumExtension::GetStatName(KStatEnum::None), "");
    EXPECT_EQ(KStatEnumExtension::GetStatName(KStatEnum::BallLevel), "health");
    EXPECT_EQ(KStatEnumExtension::GetStatName(KStatEnum::EmpowerLevel), "empowerLevel");
    // A number outside the enumeration gets the same empty name as None, not an error.
    EXPECT_EQ(KStatEnumExtension::GetStatName(static_cast<KStatEnum>(9)), "");
    std::map<std::string, float> local;
    // ApplyToLocal ignores the stat type: 2 flat and 3 percent end up as 5 under one key.
    Field("k", 2, KStatType::Flat).ApplyToLocal(local);
    Field("k", 3, KStatType::Percent).ApplyToLocal(local);
    EXPECT_EQ(local["k"], 5);
}

TEST(StatHandlerTest, ConvertKStatStrReplacesTokensInTableOrder) {
    StatHandler h;
    h.SetStat("dmg", 2.5f, KStatType::Flat, false);
    h.SetStat("dmgBonus", 7, KStatType::Flat, false);
    // Replacing "#dmg" with 2, which is 2.5 rounded to even, leaves no "#dmgBonus" in the text, so
    // the 7 never shows up.
    std::string text = "#dmg and #dmgBonus";
    // "dmg" comes first, so it also eats the start of "#dmgBonus".
    EXPECT_EQ(KStatStatic::ConvertKStatStr(text, h), "2 and 2Bonus");
    // The argument is rewritten as well as returned; a caller who needs the template again has to
    // keep a copy.
    EXPECT_EQ(text, "2 and 2Bonus");
}

TEST(StatHandlerTest, KStatAdditionNeedsEqualKeys) {
    // The third member is the stat type as a number. Types may differ in an addition: a percent a
    // and a flat b give 2 + 3 = 5, read as percent.
    KStat a{"hp", 2, 1}, b{"hp", 3, 0};
    KStat sum = a + b;
    EXPECT_EQ(sum.key, "hp");
    EXPECT_EQ(sum.value, 5);
    EXPECT_EQ(sum.GetStatType(), KStatType::Percent);
    try {
        (void)(a + KStat{"mp", 1, 0});
        FAIL() << "expected an invalid-operation error";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Cannot add KStats with different keys");
    }
}

TEST(StatHandlerTest, StatHolderDefaultsAddToItsTable) {
    // Supplies just the table, so the calls below run the interface's default bodies.
    struct Holder : IKStatHolder {
        KStatDict dict;
        KStatDict& GetKStatDict() override { return dict; }
    } holder;
    holder.IncreaseKStat("s", 4, KStatType::Flat);
    // DecreaseKStat adds the amount it is given, so the caller supplies the sign: -1 takes flat
    // from 4 to 3, while 10 raises percent from 0 to 10.
    holder.DecreaseKStat("s", -1, KStatType::Flat);
    holder.DecreaseKStat("s", 10, KStatType::Percent);
    ASSERT_NE(holder.dict.Find("s"), nullptr);
    EXPECT_EQ(holder.dict.Find("s")->flatValue, 3);
    EXPECT_EQ(holder.dict.Find("s")->percentValue, 10);
}

TEST(StatHandlerTest, ContainerKeyComesFromItsAssetName) {
    KStatContainer c;
    c.SetName("KStat_attackSpeed");
    // With false the key stays empty although the asset has a name; with true it becomes the text
    // after "KStat_".
    c.SetKey(false);
    EXPECT_EQ(c.Key(), "");
    c.SetKey(true);
    EXPECT_EQ(c.Key(), "attackSpeed");
    EXPECT_EQ(c.Title(), "attackSpeed");
    EXPECT_EQ(c.GetValue(), 0);
}

TEST(StatHandlerTest, StatRecordsInJson) {
    KStatSave save{"health", 1.5f, 20};
    EXPECT_EQ(engine::ToJsonText(save), R"({"key":"health","flatValue":1.5,"percentValue":20.0})");
    KStatSave back;
    // The missing flatValue stays at 0, and 0.1 has to arrive as the float nearest to it for the
    // exact comparison below.
    ASSERT_TRUE(engine::FromJsonText(R"({"key":"x","percentValue":0.1})", back));
    EXPECT_EQ(back.key, "x");
    EXPECT_EQ(back.flatValue, 0);
    EXPECT_EQ(back.percentValue, 0.1f);

    KStatField field;
    ASSERT_TRUE(
        engine::FromJsonText(R"({"statEnum":2,"key":"k","container":"","value":3,"statType":1})", field));
    // statEnum 2 outranks the stored "k" when the key is read, yet "k" is kept and written back.
    EXPECT_EQ(field.Key(), "attackSpeed");
    EXPECT_EQ(field.statType, KStatType::Percent);
    EXPECT_EQ(field.container, nullptr);
    EXPECT_EQ(engine::ToJsonText(field),
              R"({"statEnum":2,"key":"k","container":"","value":3.0,"statType":1})");

    // Assets name the stat and its type; the record reads and writes the same.
    KStatField named;
    ASSERT_TRUE(engine::FromJsonText(R"({"statEnum":"AttackSpeed","key":"k","value":3,"statType":"Percent"})",
                                     named));
    EXPECT_EQ(engine::ToJsonText(named), engine::ToJsonText(field));
    // Walks the enumerator table, so an enumerator added there is tried by name without a change
    // here.
    for (const auto& [value, name] : KivCore::EnumEntries<KStatEnum>()) {
        KStatField byName;
        ASSERT_TRUE(engine::FromJsonText("{\"statEnum\":\"" + std::string(name) + "\"}", byName)) << name;
        EXPECT_EQ(byName.statEnum, value) << name;
    }

    // Names are case-sensitive, and "Health" fails because the enumerator is BallLevel; "health"
    // is just its key. The numbers 5 and 2 lie one past the end of their enumerations. The
    // messages list the enumerators, so adding one changes the text expected here.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"statEnum":"Health"})",
         R"(field "statEnum": "Health" is not one of None (0), BallLevel (1), AttackSpeed (2), )"
         R"(EmpowerCount (3), EmpowerLevel (4))"},
        {R"({"statEnum":5})",
         R"(field "statEnum": 5 is not one of None (0), BallLevel (1), AttackSpeed (2), )"
         R"(EmpowerCount (3), EmpowerLevel (4))"},
        {R"({"statType":"flat"})", R"(field "statType": "flat" is not one of Flat (0), Percent (1))"},
        {R"({"statType":2})", R"(field "statType": 2 is not one of Flat (0), Percent (1))"},
    };
    for (const auto& [text, error] : refused) {
        KStatField bad;
        std::string got;
        EXPECT_FALSE(engine::FromJsonText(text, bad, &got)) << text;
        EXPECT_EQ(got, error) << text;
    }
}
