/*
 * Exercises the conversion between C++ records and JSON text. The records declared first give the
 * field macros each kind of member: numbers, enums, containers, nested records, base classes and a
 * hand-written visit. Text goes out through ToJsonText or AppendJsonText and comes back through
 * FromJsonText, which returns false and fills in an error text on bad input. The last tests use
 * ToJson followed by DumpJson as the reference and require the directly appended text to equal it
 * byte for byte.
 */
#include "engine/io/JsonRecord.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/io/Random.h"
#include "tests/support/RandomRecords.h"

using namespace engine;

namespace {

// Has no name table, so it is written as its number; the gap before 7 shows that the value is used
// and not the position.
enum class Colour { Red = 0, Green = 1, Blue = 7 };

struct Slot {
    int id = 0;
    bool isEmpty = true;
    ENGINE_JSON_FIELDS(Slot, id, isEmpty)
};

struct Stage {
    int stage = -1;
    float currentExp = 0;
    std::vector<Slot> slotInfoList;
    ENGINE_JSON_FIELDS(Stage, stage, currentExp, slotInfoList)
};

// Members deliberately not in alphabetical order: the text must follow declaration order.
struct Progress {
    int zLevel = 3;
    std::string name = "x";
    bool aFlag = false;
    double exact = 0.25;
    Colour colour = Colour::Green;
    std::vector<Stage> stages;
    std::map<std::string, int> counts;
    std::map<int, std::string> labels;
    // Enum keys become the text of their number: Colour::Red is the key "0".
    std::map<Colour, float> byColour;
    // The elements of a vector<bool> are proxies, not bool references, so code that binds a
    // reference to each element does not work here.
    std::vector<bool> flags;
    ENGINE_JSON_FIELDS(Progress, zLevel, name, aFlag, exact, colour, stages, counts, labels, byColour, flags)
};

struct Empty {
    ENGINE_JSON_NO_FIELDS(Empty)
};

// The base's fields are written before the derived ones.
struct Derived : Slot {
    std::string tag = "t";
    ENGINE_JSON_FIELDS_WITH_BASE(Derived, Slot, tag)
};

enum class Shade { Light = 0, Dark = 3 };

struct Paint {
    Shade shade = Shade::Light;
    ENGINE_JSON_FIELDS(Paint, shade)
};

// Every integer and floating type a record may hold, and containers nested in
// containers.
struct Numbers {
    std::int8_t tiny = 0;
    std::uint8_t byte = 0;
    signed char letter = 'a';
    short small = 0;
    unsigned count = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    float ratio = 0;
    double precise = 0;
    std::vector<float> samples;
    std::vector<std::vector<double>> grid;
    std::unordered_map<std::string, std::vector<Slot>> slotsByName;
    std::map<std::uint64_t, bool> seen;
    std::map<std::int8_t, Colour> colours;
    std::map<std::string, std::map<int, Derived>> nested;
    // Holds a free-form tree instead of a fixed type; the FillOther specialization below gives it
    // content.
    Json extra;
    ENGINE_JSON_FIELDS(Numbers, tiny, byte, letter, small, count, big, huge, ratio, precise, samples, grid,
                       slotsByName, seen, colours, nested, extra)
};

// The derived member hides the base's: the tree keeps one "id", in the base's
// place, holding the derived value.
struct Shadow : Slot {
    int id = 9;
    ENGINE_JSON_FIELDS_WITH_BASE(Shadow, Slot, id)
};

// Names a hand-written visit may give that the text must escape.
struct OddNames {
    int a = 0;
    std::string b;
    // Self is a template parameter so that one visit can serve both a const record being written
    // and a mutable one being read.
    template <class Self, class Visitor>
    static void EngineJsonVisitFields(Self& self, Visitor&& visit) {
        // The JSON name is just this string and need not match the member; its quotes must come
        // out escaped, or the text would not parse.
        visit("with \"quote\"", self.a);
        visit("caf\xC3\xA9", self.b);
    }
    ENGINE_JSON_CONVERSIONS(OddNames)
};

}  // namespace

// Giving an enum this table lets it be read by name and limits its numbers to the listed ones. The
// order of the entries is also the order in which error messages list them.
template <>
struct engine::JsonEnumNames<Shade> {
    static constexpr std::pair<Shade, std::string_view> entries[] = {{Shade::Light, "Light"},
                                                                     {Shade::Dark, "Dark"}};
};

// The record filler needs to be told how to fill a Json member. The value is replaced by a new
// object, so nothing from an earlier fill remains.
template <>
struct testsupport::FillOther<Json> {
    static void Fill(RecordFiller& filler, Json& value, int depth) {
        Slot slot;
        filler.Fill(slot, depth);
        value = Json::object();
        value["slot"] = slot;
        value["count"] = filler.Count(depth);
    }
};

TEST(JsonRecordTest, WritesMembersInDeclarationOrderCompactly) {
    EXPECT_EQ(ToJsonText(Progress{}),
              R"({"zLevel":3,"name":"x","aFlag":false,"exact":0.25,"colour":1,"stages":[],"counts":{},)"
              R"("labels":{},"byColour":{},"flags":[]})");
    EXPECT_EQ(ToJsonText(Empty{}), "{}");
    EXPECT_EQ(ToJsonText(Derived{}), R"({"id":0,"isEmpty":true,"tag":"t"})");
}

TEST(JsonRecordTest, RoundTripsNestedRecordsContainersAndEnums) {
    Progress p;
    p.zLevel = -5;
    // The escape \xA9 ends at the l because that is not a hex digit; a letter from a to f there
    // would be taken into it.
    p.name = "h\xC3\xA9llo \"quoted\"";
    p.aFlag = true;
    p.colour = Colour::Blue;
    p.stages = {Stage{2, 12.5f, {Slot{1, false}, Slot{4, true}}}};
    p.counts = {{"coins", 10}, {"gems", -1}};
    p.labels = {{-3, "minus"}, {9, "nine"}};
    p.byColour = {{Colour::Red, 0.1f}};
    p.flags = {true, false, true};
    std::string text = ToJsonText(p);
    EXPECT_NE(text.find(R"("stages":[{"stage":2,"currentExp":12.5,"slotInfoList":[{"id":1,"isEmpty":false})"),
              std::string::npos)
        << text;
    // The map sorts its int keys as numbers, so -3 comes before 9, and 0.1f is written as 0.1
    // without the extra digits it would show as a double.
    EXPECT_NE(text.find(R"("labels":{"-3":"minus","9":"nine"},"byColour":{"0":0.1})"), std::string::npos)
        << text;

    Progress back;
    std::string error;
    ASSERT_TRUE(FromJsonText(text, back, &error)) << error;
    // Comparing texts covers the whole record at once, without an equality operator on the record
    // types.
    EXPECT_EQ(ToJsonText(back), text);
    EXPECT_EQ(back.colour, Colour::Blue);
    EXPECT_EQ(back.stages.at(0).slotInfoList.at(1).id, 4);
    EXPECT_EQ(back.flags, (std::vector<bool>{true, false, true}));
}

TEST(JsonRecordTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    Progress p;
    // The text starts with a UTF-8 byte order mark, which the reader must skip, and the call
    // leaves out the optional error argument.
    ASSERT_TRUE(FromJsonText("\xEF\xBB\xBF{\"aFlag\":true,\"somethingElse\":[1,2]}", p));
    EXPECT_TRUE(p.aFlag);
    EXPECT_EQ(p.zLevel, 3);
    EXPECT_EQ(p.name, "x");
}

TEST(JsonRecordTest, WrongTypesAreRejectedNamingTheField) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The path in an error grows on the way down: a dot before a member, [1] for an array element,
    // ["coins"] for a map key. A wrong type at the root has no path. 4294967296 is 2 to the 32nd,
    // too large for an int, and 1e300 is far above the largest float, about 3.4e38.
    const Case cases[] = {
        {R"({"zLevel":"3"})", R"(field "zLevel": expected an integer, got string)"},
        {R"({"zLevel":1.5})", R"(field "zLevel": expected an integer, got number)"},
        {R"({"zLevel":4294967296})", R"(field "zLevel": integer 4294967296 is out of range)"},
        {R"({"aFlag":1})", R"(field "aFlag": expected true or false, got number)"},
        {R"({"name":null})", R"(field "name": expected a string, got null)"},
        {R"({"exact":"0.5"})", R"(field "exact": expected a number, got string)"},
        {R"({"stages":{}})", R"(field "stages": expected an array, got object)"},
        {R"({"stages":[{"stage":1},{"slotInfoList":[{"id":true}]}]})",
         R"(field "stages[1].slotInfoList[0].id": expected an integer, got boolean)"},
        {R"({"counts":{"coins":"many"}})", R"(field "counts["coins"]": expected an integer, got string)"},
        {R"({"labels":{"one":"x"}})", R"(field "labels["one"]": key "one" is not an integer in range)"},
        {R"({"byColour":{"0":1e300}})", R"(field "byColour["0"]": number is out of range for a float)"},
        {R"([1,2])", "expected an object, got array"},
    };
    for (const auto& c : cases) {
        Progress p;
        std::string error;
        EXPECT_FALSE(FromJsonText(c.text, p, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(JsonRecordTest, NamedEnumsReadANameOrADeclaredNumber) {
    for (const char* text : {R"({"shade":"Dark"})", R"({"shade":3})"}) {
        Paint p;
        ASSERT_TRUE(FromJsonText(text, p)) << text;
        EXPECT_EQ(p.shade, Shade::Dark) << text;
        // Whether read from a name or a number, the enum is written as a number.
        EXPECT_EQ(ToJsonText(p), R"({"shade":3})");
    }
    // Names are matched by case, and 1 is refused because no entry declares it. 3.0 is refused
    // although it equals Dark, since JSON text with a fraction is a floating number and not an
    // integer.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"shade":"dark"})", R"(field "shade": "dark" is not one of Light (0), Dark (3))"},
        {R"({"shade":""})", R"(field "shade": "" is not one of Light (0), Dark (3))"},
        {R"({"shade":1})", R"(field "shade": 1 is not one of Light (0), Dark (3))"},
        {R"({"shade":4294967296})", R"(field "shade": integer 4294967296 is out of range)"},
        {R"({"shade":3.0})", R"(field "shade": expected a name or an integer, got number)"},
        {R"({"shade":null})", R"(field "shade": expected a name or an integer, got null)"},
    };
    for (const auto& [text, error] : refused) {
        Paint p;
        std::string got;
        EXPECT_FALSE(FromJsonText(text, p, &got)) << text;
        EXPECT_EQ(got, error) << text;
    }
}

TEST(JsonRecordTest, ParseErrorsAreReportedNotThrown) {
    // Covers empty, cut off and non-JSON text, a lone byte order mark, and text after a complete
    // object. In the last one the unknown member "a" would be ignored, so only the trailing x can
    // cause the failure.
    for (const char* text : {"", "{", "{\"zLevel\":3", "\xEF\xBB\xBF", "garbage", "{\"a\":1}x"}) {
        Progress p;
        std::string error;
        EXPECT_FALSE(FromJsonText(text, p, &error)) << text;
        EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    }
}

TEST(JsonRecordTest, FloatsUseTheShortestTextThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole values keep ".0", so they still read as floating numbers. 3.4028235e38 is the largest
    // finite float.
    const Case cases[] = {
        {0.1f, "0.1"}, {100.0f, "100.0"}, {-2.5f, "-2.5"}, {1e-7f, "1e-07"}, {3.4028235e38f, "3.4028235e+38"},
        {0.0f, "0.0"}};
    for (const auto& c : cases) EXPECT_EQ(DumpJson(FloatToJson(c.value)), c.text) << c.value;

    Random random(42);
    for (int i = 0; i < 20000; ++i) {
        std::uint32_t bits = static_cast<std::uint32_t>(random.NextBits());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        // Infinities and NaNs have no JSON number. They take up one bit pattern in 256, so about
        // 78 of the 20000 rounds are skipped.
        if (!std::isfinite(f)) continue;
        Stage s;
        s.currentExp = f;
        Stage back;
        ASSERT_TRUE(FromJsonText(ToJsonText(s), back));
        // Compares bits because == would accept 0.0 for -0.0.
        ASSERT_EQ(std::memcmp(&back.currentExp, &f, sizeof f), 0) << ToJsonText(s);
    }
}

TEST(JsonRecordTest, NonFiniteFloatsAreWrittenAsNullAndReadAsTheDefault) {
    Stage s;
    s.currentExp = std::numeric_limits<float>::infinity();
    std::string text = ToJsonText(s);
    EXPECT_EQ(text, R"({"stage":-1,"currentExp":null,"slotInfoList":[]})");
    Stage back;
    // Set to something other than the initial 0 to show that null leaves the member as it was and
    // does not reset it.
    back.currentExp = 7;
    ASSERT_TRUE(FromJsonText(text, back));
    EXPECT_EQ(back.currentExp, 7);
}

TEST(JsonRecordTest, WorksWithNlohmannConversions) {
    // The library's own implicit conversion and get<>() must find the functions that the field
    // macro supplies.
    Json j = Slot{5, false};
    EXPECT_EQ(DumpJson(j), R"({"id":5,"isEmpty":false})");
    EXPECT_EQ(j.get<Slot>().id, 5);
}

namespace {

// Defaults first, then seeded values, each appended after text already there.
template <class T>
void ExpectAppendedTextIsTheDumpedTree(std::uint64_t seed, int rounds) {
    // One filler serves all rounds, so a failing round is reached again only by running the
    // earlier rounds from the same seed.
    testsupport::RecordFiller filler(seed);
    const std::string before = "[0,";
    std::string out;
    for (int round = 0; round < rounds; ++round) {
        T value{};
        if (round > 0) filler.Fill(value);
        // Starting again from the prefix makes a writer that clears or overwrites the buffer fail
        // the comparison.
        out = before;
        AppendJsonText(out, value);
        ASSERT_EQ(out, before + DumpJson(ToJson(value))) << "seed " << seed << ", round " << round;
    }
}

}  // namespace

TEST(JsonRecordTest, AppendedTextIsTheDumpedTreeForEveryKindOfMember) {
    ExpectAppendedTextIsTheDumpedTree<Progress>(1, 3000);
    ExpectAppendedTextIsTheDumpedTree<Numbers>(2, 3000);
    ExpectAppendedTextIsTheDumpedTree<Stage>(3, 1000);
    ExpectAppendedTextIsTheDumpedTree<Empty>(4, 2);
    ExpectAppendedTextIsTheDumpedTree<Derived>(5, 200);
    ExpectAppendedTextIsTheDumpedTree<Shadow>(6, 200);
    ExpectAppendedTextIsTheDumpedTree<OddNames>(7, 500);
    ExpectAppendedTextIsTheDumpedTree<Paint>(8, 100);
    // The base has "id" 0 and the derived member 9. Writing each member as it is visited would
    // give "id" twice, so the direct writer has to merge them as the tree does.
    EXPECT_EQ(ToJsonText(Shadow{}), R"({"id":9,"isEmpty":true})");
}

TEST(JsonRecordTest, AppendedNumbersAreTheDumpedTreesForAnyBitPattern) {
    Random random(11);
    std::string out;
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t bits = random.NextBits();
        float f;
        double d;
        // One draw feeds three checks: the low 32 bits as a float, then all 64 as a double and as
        // a signed integer. Infinities and NaNs are not skipped here, as both ways of writing must
        // agree on them too.
        auto low = static_cast<std::uint32_t>(bits);
        std::memcpy(&f, &low, sizeof f);
        std::memcpy(&d, &bits, sizeof d);
        out.clear();
        AppendJsonText(out, f);
        // Reports the bits, since a printed float could hide which pattern failed.
        ASSERT_EQ(out, DumpJson(ToJson(f))) << low;
        out.clear();
        AppendJsonText(out, d);
        ASSERT_EQ(out, DumpJson(ToJson(d))) << bits;
        out.clear();
        // Patterns with the top bit set become negative numbers, so both signs are covered.
        AppendJsonText(out, static_cast<std::int64_t>(bits));
        ASSERT_EQ(out, DumpJson(ToJson(static_cast<std::int64_t>(bits))));
    }
}
