/*
 * Checks KeyValueDict as an ordered list of shared pairs with dictionary calls on top, together
 * with the GetMax, GetMin and Order helpers that work on it. Add and Set keep keys unique, so the
 * tests about duplicates push pairs straight into keyValuePairs. Keys and MessageOf turn iteration
 * order and thrown errors into plain values that can be compared. The last test ties the same list
 * to its JSON form.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/util/KeyValueDict.h"
#include "core/util/KeyValueExtension.h"

using namespace KivCore;

namespace {

enum class Sound { Click = 0, Purchase = 1 };

// The keys come back in iteration order, so comparing the result checks order as well as content.
template <class K, class V>
std::vector<K> Keys(const KeyValueDict<K, V>& dict) {
    std::vector<K> keys;
    for (const auto& pair : dict) keys.push_back(pair.key);
    return keys;
}

// Fills the list directly, as the editor does, so duplicate keys are possible.
KeyValueDict<int, std::string> EditorDict(std::initializer_list<std::pair<int, std::string>> pairs) {
    KeyValueDict<int, std::string> dict;
    for (const auto& [k, v] : pairs)
        dict.keyValuePairs.push_back(std::make_shared<KeyValue<int, std::string>>(k, v));
    return dict;
}

// Turns an error of type E into its text. An exception of another type is not caught here and
// fails the test, and a call that throws nothing yields "no error", which matches none of the
// expected messages.
template <class E, class F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace

TEST(KeyValueDictTest, EmptyDictionary) {
    KeyValueDict<int, int> dict;
    EXPECT_EQ(MessageOf<KeyNotFoundError>([&] { (void)dict[7]; }), "Key '7' not found.");
    // Starts at 5 so that the reset to 0 by a failed lookup is visible.
    int value = 5;
    EXPECT_FALSE(dict.TryGetValue(7, value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(dict.Remove(7));
    EXPECT_EQ(dict.LastOrDefault(), nullptr);
    EXPECT_EQ(MessageOf<InvalidOperationError>([&] { dict.GetRandom(); }), "Kvp is empty.");
    EXPECT_EQ(dict.Count(), 0);
    EXPECT_EQ(dict.begin(), dict.end());
}

TEST(KeyValueDictTest, MissingKeyMessagesShowTheKeyText) {
    KeyValueDict<Sound, int> bySound;
    // An enum key appears in the message by its enumerator name, not its number.
    EXPECT_EQ(MessageOf<KeyNotFoundError>([&] { (void)bySound[Sound::Purchase]; }),
              "Key 'Purchase' not found.");
    KeyValueDict<std::string, int> byText;
    EXPECT_EQ(MessageOf<KeyNotFoundError>([&] { (void)byText.Get("task_1"); }), "Key 'task_1' not found.");
    KeyValueDict<int64_t, int> byLong;
    // The key lies outside the 32-bit range, so any narrowing on the way to the message would
    // change the text.
    EXPECT_EQ(MessageOf<KeyNotFoundError>([&] { (void)byLong[-10000000000]; }),
              "Key '-10000000000' not found.");
}

TEST(KeyValueDictTest, SetKeepsPlaceAndAppendsNewKeys) {
    KeyValueDict<int, int> dict;
    dict.Add(1, 10);
    dict.Add(2, 20);
    // Set on a stored key replaces the value in place and the key keeps its position. A key that
    // is not stored yet, such as 3 below, goes to the end.
    dict.Set(1, 11);
    EXPECT_EQ(Keys(dict), (std::vector<int>{1, 2}));
    EXPECT_EQ(dict[1], 11);
    dict.Set(3, 30);
    EXPECT_EQ(dict.Count(), 3);
    EXPECT_EQ(dict.LastOrDefault()->key, 3);
    EXPECT_TRUE(dict.ContainsKey(3));
    int value = 0;
    EXPECT_TRUE(dict.TryGetValue(2, value));
    EXPECT_EQ(value, 20);
    EXPECT_TRUE(dict.Remove(1));
    EXPECT_EQ(Keys(dict), (std::vector<int>{2, 3}));
    dict.Clear();
    EXPECT_EQ(dict.Count(), 0);
}

TEST(KeyValueDictTest, DuplicateAddThrowsAndChangesNothing) {
    KeyValueDict<int, int> dict;
    dict.Add(1, 10);
    EXPECT_EQ(MessageOf<ArgumentError>([&] { dict.Add(1, 99); }),
              "An item with the same key has already been added. Key: 1");
    EXPECT_EQ(dict.Count(), 1);
    EXPECT_EQ(dict[1], 10);
}

TEST(KeyValueDictTest, AddRangeStopsAtTheFirstDuplicate) {
    KeyValueDict<int, int> dict;
    // Pairs are added one at a time without rollback. Keys 1 and 2 go in, the second 1 throws, and
    // {3, 4} is never reached.
    std::vector<KeyValue<int, int>> source{{1, 1}, {2, 2}, {1, 3}, {3, 4}};
    EXPECT_THROW(dict.AddRange(source), ArgumentError);
    EXPECT_EQ(Keys(dict), (std::vector<int>{1, 2}));
    // The dictionary holds pairs of its own, not the given ones.
    KeyValueDict<int, int> copy;
    copy.AddRange(dict);
    copy.Set(1, 100);
    EXPECT_EQ(dict[1], 1);
}

TEST(KeyValueDictTest, DuplicateStoredKeysUseTheFirstPair) {
    // With a repeated key, reading, setting and removing act on the first match only. Removing 5
    // once therefore uncovers "B" instead of clearing the key.
    auto dict = EditorDict({{5, "A"}, {5, "B"}});
    EXPECT_EQ(dict[5], "A");
    dict.Set(5, "A2");
    EXPECT_EQ(dict.keyValuePairs[0]->value, "A2");
    EXPECT_EQ(dict.keyValuePairs[1]->value, "B");
    EXPECT_TRUE(dict.Remove(5));
    EXPECT_EQ(dict[5], "B");
    EXPECT_EQ(dict.Count(), 1);
}

TEST(KeyValueDictTest, PairsAreSharedWithTheCaller) {
    KeyValueDict<int, int> dict;
    dict.Add(4, 1);
    // GetRandom hands out the stored pair itself. Set writes into that same object, so the
    // caller's pointer sees the new value, and the pair is not swapped for another one.
    auto pair = dict.GetRandom();
    dict.Set(4, 2);
    EXPECT_EQ(pair->value, 2);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(dict.GetRandom(), pair);
}

TEST(KeyValueDictTest, GetRandomReachesEveryPair) {
    KeyValueDict<int, int> dict;
    for (int i = 0; i < 4; ++i) dict.Add(i, i);
    std::vector<bool> seen(4);
    // With even draws, the chance of missing a given one of the 4 pairs in 400 tries is 0.75^400,
    // so the randomness does not make this test unreliable in practice.
    for (int i = 0; i < 400; ++i) seen[static_cast<size_t>(dict.GetRandom()->key)] = true;
    EXPECT_EQ(seen, std::vector<bool>(4, true));
}

TEST(KeyValueDictTest, ChangingTheListDuringAWalkThrowsAtTheNextStep) {
    KeyValueDict<int, int> dict;
    dict.Add(1, 1);
    dict.Add(2, 2);
    for (auto& pair : dict) dict.Set(pair.key, 5);  // replacing values is allowed
    EXPECT_EQ(dict[2], 5);
    // After Remove(2) a single pair is left, so a plain walk would just end here. The move to the
    // next step has to notice the change and throw even then.
    EXPECT_THROW(
        {
            for (auto& pair : dict)
                if (pair.key == 1) dict.Remove(2);
        },
        InvalidOperationError);
    // Setting key 11 on the first pass appends a pair, which counts as a change to the list,
    // unlike the value replacement above.
    EXPECT_THROW(
        {
            for (auto& pair : dict) dict.Set(pair.key + 10, 0);
        },
        InvalidOperationError);
}

TEST(KeyValueDictTest, TextKeysAreCaseSensitive) {
    KeyValueDict<std::string, int> dict;
    dict.Add("Id", 1);
    dict.Add("id", 2);
    EXPECT_EQ(dict["Id"], 1);
    EXPECT_EQ(dict["id"], 2);
}

TEST(KeyValueDictTest, GetMaxAndGetMin) {
    // Pushes pairs directly so that equal keys can be stored and the tie rules tested.
    auto ints = [](std::initializer_list<std::pair<int, int>> pairs) {
        KeyValueDict<int, int> d;
        for (auto [k, v] : pairs) d.keyValuePairs.push_back(std::make_shared<KeyValue<int, int>>(k, v));
        return d;
    };
    // On equal keys GetMax takes the later pair and GetMin keeps the earlier one.
    EXPECT_EQ(KeyValueExtension::GetMax(ints({{3, 1}, {5, 2}, {5, 3}})), std::make_pair(5, 3));
    EXPECT_EQ(KeyValueExtension::GetMin(ints({{2, 1}, {2, 2}, {4, 3}})), std::make_pair(2, 1));
    // The search starts from the largest int with value 0, and only a smaller key replaces it. A
    // stored key equal to that start therefore loses its value 9. GetMax starts from the smallest
    // int but accepts an equal key, so it does return 9 below.
    EXPECT_EQ(KeyValueExtension::GetMin(ints({{std::numeric_limits<int>::max(), 9}})),
              std::make_pair(std::numeric_limits<int>::max(), 0));
    EXPECT_EQ(KeyValueExtension::GetMax(ints({{std::numeric_limits<int>::min(), 9}})),
              std::make_pair(std::numeric_limits<int>::min(), 9));
    EXPECT_EQ(KeyValueExtension::GetMax(ints({})), std::make_pair(std::numeric_limits<int>::min(), 0));

    // NaN stands between two numbers so that it is compared both as the new key and as the current
    // best. GetMax moves on to 0.5 even though 1.5 came earlier, while GetMin stays on NaN.
    KeyValueDict<float, int> floats;
    floats.Add(1.5f, 1);
    floats.Add(std::nanf(""), 2);
    floats.Add(0.5f, 3);
    EXPECT_EQ(KeyValueExtension::GetMax(floats).second, 3);  // nothing is less than NaN
    EXPECT_EQ(KeyValueExtension::GetMin(floats).second, 2);  // a NaN key always replaces
    EXPECT_EQ(KeyValueExtension::GetMin(KeyValueDict<float, int>{}).first, std::numeric_limits<float>::max());
}

TEST(KeyValueDictTest, OrderSortsByKeyOrFailsUntouched) {
    auto dict = EditorDict({{3, "c"}, {1, "a"}, {2, "b"}});
    // Holding this pointer keeps the old pair alive, so a new pair cannot reuse its address and
    // make the inequality check below meaningless.
    auto oldFirst = dict.keyValuePairs[0];
    KeyValueExtension::Order(dict);
    EXPECT_EQ(Keys(dict), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dict[3], "c");
    EXPECT_NE(dict.keyValuePairs[2], oldFirst);  // new pair objects

    // The duplicate is found while the sorted result is being built, and the stored list must
    // still hold both pairs in their old order afterwards.
    auto duplicates = EditorDict({{2, "x"}, {2, "y"}});
    EXPECT_EQ(MessageOf<ArgumentError>([&] { KeyValueExtension::Order(duplicates); }),
              "An item with the same key has already been added. Key: 2");
    EXPECT_EQ(duplicates.Count(), 2);
    EXPECT_EQ(duplicates.keyValuePairs[1]->value, "y");

    KeyValueDict<std::string, int> text;
    // The accented letter starts with byte 0xC3. It sorts last only if bytes are compared as
    // unsigned; as signed values it would come before "A".
    for (const char* k : {"b", "B", "a", "\xC3\xA9", "A"}) text.Add(k, 0);
    KeyValueExtension::Order(text);
    EXPECT_EQ(Keys(text), (std::vector<std::string>{"A", "B", "a", "b", "\xC3\xA9"}));  // byte order
}

TEST(KeyValueDictTest, StoredForm) {
    KeyValueDict<Sound, float> dict;
    dict.Add(Sound::Purchase, 0.1f);
    dict.Add(Sound::Click, 2);
    // Pairs are written in list order, not sorted by key. Enum keys become their numbers, 0.1f is
    // written in its short form, and a whole float keeps ".0".
    const std::string text = R"({"keyValuePairs":[{"key":1,"value":0.1},{"key":0,"value":2.0}]})";
    EXPECT_EQ(engine::ToJsonText(dict), text);

    KeyValueDict<Sound, float> back;
    ASSERT_TRUE(engine::FromJsonText(text, back));
    EXPECT_EQ(Keys(back), (std::vector<Sound>{Sound::Purchase, Sound::Click}));
    EXPECT_EQ(back[Sound::Purchase], 0.1f);

    KeyValueDict<std::string, int> kept;
    kept.Add("x", 1);
    // A missing field is not an error and leaves the current contents alone, so the pair for "x"
    // stays.
    ASSERT_TRUE(engine::FromJsonText("{}", kept));
    EXPECT_EQ(kept.Count(), 1);
    std::string error;
    // A value of the wrong type makes the read fail, and the error text gives the path down to the
    // list index.
    EXPECT_FALSE(engine::FromJsonText(R"({"keyValuePairs":[{"key":"a","value":"oops"}]})", kept, &error));
    EXPECT_NE(error.find("keyValuePairs[0].value"), std::string::npos) << error;
}
