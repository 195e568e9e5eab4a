/*
 * Checks which template a floating number uses, what it shows, and how copies merge and return to
 * their pool. Values pick a template by nearest key and kinds pick one from a separate table;
 * KAwake has to run again after either table changes. A hook on the pool records each copy handed
 * out, in order, so tests find a number by its index in KindNumbers, and a reused copy appears
 * there again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/Errors.h"
#include "services/pools/TemplatePools.h"
#include "tests/gameplay/BallBoardFixture.h"

using namespace Project;
using boardtest::BoardFixture;
using NumberTypes = DamageNumberManager::NumberTypes;

namespace {

constexpr const char* kKindNumber = "TestKindNumber";

// Lives as long as the test program, so SetUp has to empty it. The entries are references that can
// be tested for a number that no longer exists.
std::vector<engine::Ref<DamageNumber>>& KindNumbers() {
    static std::vector<engine::Ref<DamageNumber>> numbers;
    return numbers;
}

class DamageNumberTest : public BoardFixture {
protected:
    // Warning and Damage share one template, so copies of both land in KindNumbers. The hook tells
    // them apart from other numbers by object name, NoticeNumber, and not by the name the template
    // is registered under. KAwake comes last, when the table is filled.
    void SetUp() override {
        BoardFixture::SetUp();
        KindNumbers().clear();
        engine::Templates::Register(kKindNumber, [](engine::World& w, engine::SceneObject* parent) {
            return BoardPieces::MakeNoticeNumber(w, parent, engine::Color::White());
        });
        // Every copy of the kind template shown, new or reused from its pool.
        world.Get<KivExtras::TemplatePools<DamageNumber>>().PullAction = [](DamageNumber* n) {
            (n->Owner().Name() == "NoticeNumber" ? KindNumbers() : boardtest::SpawnedNumbers())
                .emplace_back(n);
        };
        numberManager->numberTemplateDict.Add(NumberTypes::Warning, kKindNumber);
        numberManager->numberTemplateDict.Add(NumberTypes::Damage, kKindNumber);
        numberManager->KAwake();
    }
    // Value table with the given keys, each naming a template called after its key.
    void UseValueKeys(std::vector<int64_t> keys) {
        numberManager->valueBasedNumberDict.Clear();
        for (int64_t key : keys) numberManager->valueBasedNumberDict.Add(key, "N" + std::to_string(key));
        numberManager->KAwake();
    }
    static DamageNumberManager::DamageNumberInfo Info(NumberTypes type, float damage,
                                                      std::string spam = "coin") {
        DamageNumberManager::DamageNumberInfo info;
        info.numberType = type;
        info.damage = damage;
        info.position = {1, 2, 0};
        info.spamID = std::move(spam);
        return info;
    }
};

}  // namespace

TEST_F(DamageNumberTest, ValueTemplateIsTheNearestKeyFirstOneWinningTies) {
    UseValueKeys({10, 100, 1000});
    struct Case {
        int64_t value;
        const char* name;
    };
    // 55 is 45 away from both 10 and 100, and the earlier key wins; 56 is 46 from one and 44 from
    // the other. Below the smallest key and above the largest, the nearest end is used. From the
    // lowest 64-bit value the distance to 10 no longer fits in 64 signed bits, yet the lookup must
    // still answer.
    const Case cases[] = {{55, "N10"},
                          {56, "N100"},
                          {5000, "N1000"},
                          {-3, "N10"},
                          {100, "N100"},
                          {std::numeric_limits<int64_t>::min(), "N10"},
                          // Distances this far apart all round to the same float: a tie.
                          {std::numeric_limits<int64_t>::max(), "N10"}};
    for (const Case& c : cases) EXPECT_EQ(DamageNumberManager::GetLongNumber(c.value), c.name) << c.value;
    UseValueKeys({});
    // An empty table gives no name at all instead of a default one.
    EXPECT_EQ(DamageNumberManager::GetLongNumber(5), std::nullopt);
}

TEST_F(DamageNumberTest, ShownNumberRoundsUpAndZeroShowsNothing) {
    struct Case {
        float damage;
        size_t copies;
        float shown;
    };
    // The test for zero comes before rounding: 0 shows nothing, but -0.5 still gets a copy, whose
    // number rounds up to 0. Likewise 2.1 becomes 3, and 7 stays as it is.
    const Case cases[] = {{2.1f, 1, 3}, {0, 0, 0}, {-0.5f, 1, 0}, {7, 1, 7}};
    for (const Case& c : cases) {
        KindNumbers().clear();
        DamageNumberManager::ShowDamageNumber(
            Info(NumberTypes::Damage, c.damage, "d" + std::to_string(c.damage)));
        ASSERT_EQ(KindNumbers().size(), c.copies) << c.damage;
        if (c.copies) {
            EXPECT_EQ(KindNumbers()[0]->number, c.shown) << c.damage;
            EXPECT_EQ(KindNumbers()[0]->GetTransform().Position(), (engine::Vec3{1, 2, 0}));
        }
    }
}

// The group is the spam id, the kind and, for critical numbers, a suffix, joined by underscores. A
// critical hit thus never merges with a normal one of the same kind.
TEST_F(DamageNumberTest, SpamGroupNamesTheKindAndCriticalNumbersAnimateMore) {
    DamageNumberManager::ShowDamageNumber(Info(NumberTypes::Warning, 1));
    DamageNumberManager::DamageNumberInfo critical = Info(NumberTypes::Damage, 1);
    critical.isCritical = true;
    DamageNumberManager::ShowDamageNumber(critical);
    ASSERT_EQ(KindNumbers().size(), 2u);
    EXPECT_EQ(KindNumbers()[0]->spamGroup, "coin_Warning");
    EXPECT_FALSE(KindNumbers()[0]->enableShakeFadeIn);
    const DamageNumber& c = *KindNumbers()[1];
    EXPECT_EQ(c.spamGroup, "coin_Damage_Critical");
    EXPECT_FLOAT_EQ(c.durationFadeIn, 0.4f);
    EXPECT_TRUE(c.enableShakeFadeIn);
    EXPECT_EQ(c.shakeOffsetFadeIn, (engine::Vec2{0.1f, 0}));
    EXPECT_FLOAT_EQ(c.shakeFrequencyFadeIn, 30);
    EXPECT_TRUE(c.enableRotateOverTime);
    EXPECT_FLOAT_EQ(c.minRotateOverTime, -5);
    EXPECT_FLOAT_EQ(c.maxRotateOverTime, 5);
    EXPECT_TRUE(c.enableScaleOverTime);
    EXPECT_FLOAT_EQ(c.durationFadeOut, 0.2f);
}

TEST_F(DamageNumberTest, NumbersOfOneGroupMergeAndEveryNumberGoesAway) {
    DamageNumberManager::ShowDamageNumber(Info(NumberTypes::Warning, 2));
    world.Step(1.0 / 60);
    DamageNumberManager::ShowDamageNumber(Info(NumberTypes::Warning, 3));
    DamageNumberManager::ShowDamageNumber(Info(NumberTypes::Damage, 4));  // another group
    world.Step(1.0 / 60);
    ASSERT_EQ(KindNumbers().size(), 3u);
    EXPECT_TRUE(KindNumbers()[0]);
    // The older copy survives and takes in the newer one, 2 + 3.
    EXPECT_EQ(KindNumbers()[0]->number, 5);
    // The merged copy went back to its pool at once.
    EXPECT_FALSE(KindNumbers()[1]->Owner().ActiveInHierarchy());
    EXPECT_EQ(KindNumbers()[2]->number, 4);
    world.StepSeconds(2);
    EXPECT_TRUE(world.FindAll<DamageNumber>().empty());
    // Shown again, a pooled copy starts from the template, not from its last
    // showing: a critical one leaves none of its animation to the next.
    DamageNumberManager::DamageNumberInfo critical = Info(NumberTypes::Damage, 1);
    critical.isCritical = true;
    DamageNumberManager::ShowDamageNumber(critical);
    world.StepSeconds(2);
    DamageNumberManager::ShowDamageNumber(Info(NumberTypes::Warning, 6));
    world.Step(1.0 / 60);
    ASSERT_EQ(KindNumbers().size(), 5u);
    // The copy that was just critical must be the one handed out again, or the checks below would
    // say nothing about leftovers. The template's fade-out of 0.3 seconds has to replace the
    // critical 0.2.
    EXPECT_EQ(KindNumbers()[4], KindNumbers()[3]);
    const DamageNumber& again = *KindNumbers()[4];
    EXPECT_TRUE(again.Owner().ActiveInHierarchy());
    EXPECT_EQ(again.number, 6);
    EXPECT_EQ(again.spamGroup, "coin_Warning");
    EXPECT_FALSE(again.enableShakeFadeIn);
    EXPECT_FALSE(again.enableRotateOverTime);
    EXPECT_FLOAT_EQ(again.durationFadeOut, 0.3f);
    // The age counts from this showing, one frame ago, and not from the copy's first use.
    EXPECT_LT(again.Age(), 0.05f);
    EXPECT_EQ(again.GetTransform().LocalScale(), engine::Vec3::One());
}

TEST_F(DamageNumberTest, KindCopiesAndNoticesComeFromTheKindTable) {
    // This call takes a copy from the pool as well, so the notice further down is at index 1.
    DamageNumber* warning = DamageNumberManager::GetDamageNumber(NumberTypes::Warning);
    ASSERT_NE(warning, nullptr);
    // A kind without a template gives null here, whereas ExecutedNUmber throws for one.
    EXPECT_EQ(DamageNumberManager::GetDamageNumber(NumberTypes::Shield), nullptr);

    DamageNumberManager::DamageNumberInfo notice = Info(NumberTypes::Warning, 9, "slot");
    numberManager->ExecutedNUmber(notice);
    ASSERT_EQ(KindNumbers().size(), 2u);
    DamageNumber& shown = *KindNumbers()[1];
    // A notice carries text in place of a number, so the 9 passed in is dropped and the caller
    // fills in the left text afterwards.
    EXPECT_FALSE(shown.enableNumber);
    EXPECT_TRUE(shown.enableLeftText);
    EXPECT_EQ(shown.number, 0);
    EXPECT_EQ(shown.spamGroup, "slot_Warning");
    shown.leftText = "Can't purchase";
    EXPECT_EQ(shown.DisplayText(), "Can't purchase");
    EXPECT_THROW(numberManager->ExecutedNUmber(Info(NumberTypes::Heal, 1)), KivCore::KeyNotFoundError);
}

TEST_F(DamageNumberTest, AKindAuthoredTwiceIsRefused) {
    // Pushed straight into the authored pairs, past Add, so the clash is first met when KAwake
    // builds its lookup.
    numberManager->numberTemplateDict.keyValuePairs.push_back(
        std::make_shared<KivCore::KeyValue<NumberTypes, std::string>>(NumberTypes::Warning, "Other"));
    try {
        numberManager->KAwake();
        // Reached only if nothing was thrown. The catch is written out so that the message, which
        // names the kind, can be compared too.
        ADD_FAILURE() << "a duplicate kind was accepted";
    } catch (const KivCore::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: Warning");
    }
}
