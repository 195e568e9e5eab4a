/*
 * Covers the static stock balances: arithmetic, rounding, published events, the separate tally,
 * the JSON record on disk and the throttled writing that a running manager brings. The fixture
 * wipes the process-wide state, then subscribes to three stock events and stores them as variants
 * in one vector, so tests can check order across event types. File contents are often compared as
 * whole text, so field order and number format matter. The last tests start a manager in a world,
 * or collect spawner requests and fire their arrival callbacks by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"
#include "services/stock/IncreaseStockAction.h"
#include "services/stock/StockManager.h"
#include "services/stock/StockREvents.h"
#include "services/stock/StockSave.h"
#include "services/stock/StockSpawnerStatic.h"
#include "services/stock/StockStatic.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"

using namespace KivExtras;
using KivCore::KSaver;
using KivCore::RBuss;

namespace {

// The UTF-8 byte order mark that saved files begin with. Expected contents need it, and so do the
// files that tests write for loading.
const std::string kBom = "\xEF\xBB\xBF";

// Copy of a change event. The unchanged fields hold the balance before the change.
struct Changed {
    StockTypes stock;
    // value is published as zero where the balance itself has gone negative. delta is what was
    // really taken by a decrease (-10 when 25 is asked of 10), but the full amount for a negative
    // increase (-25).
    float value, unchanged, delta;
    int roundedValue, roundedUnchanged, roundedDelta;
};
// Copy of a shortfall event; remaining is the part of a decrease that the balance could not cover.
struct Out {
    StockTypes stock;
    float remaining;
};
// rounded is a float here, unlike the int fields in Changed, though it holds a whole number.
struct Init {
    StockTypes stock;
    float value, rounded;
};
using Message = std::variant<Changed, Out, Init>;

class StockStaticTest : public ::testing::Test {
protected:
    StockStaticTest() {
        KSaver::Clear();
        // Has to come before the subscriptions below, which it would otherwise remove.
        RBuss::ClearSubs();
        StockStatic::ResetProcessStateForTests();
        RBuss::OnEvent<StockREvents::StockValueChangedREvent>().Subscribe([this](const auto& m) {
            // The braces fill Changed by position. Several fields share a type, so two swapped
            // values would still compile.
            messages.push_back(Changed{m.StockType, m.Value, m.UnchangedValue, m.Delta, m.RoundedValue,
                                       m.RoundedUnchangedValue, m.RoundedDelta});
        });
        RBuss::OnEvent<StockREvents::StockOutREvent>().Subscribe([this](const auto& m) {
            messages.push_back(Out{m.StockType, m.RemainingAmount});
        });
        RBuss::OnEvent<StockREvents::StockInitREvent>().Subscribe([this](const auto& m) {
            messages.push_back(Init{m.StockType, m.Value, m.RoundedValue});
        });
    }
    ~StockStaticTest() override {
        // The subscribed lambdas hold this fixture's pointer, so they are dropped while messages
        // still exists.
        RBuss::ClearSubs();
        StockStatic::ResetProcessStateForTests();
        KSaver::Clear();
    }

    // Reads the disk at each call, so it shows what has been written and not the live record in
    // memory.
    std::string File() { return engine::Files::Read(dir.File("StockSave.kiv")).contents; }
    // Puts a balance in place without leaving a message behind.
    void Given(StockTypes stock, float value) {
        // SetStock publishes a change but leaves the file and the tally alone, so clearing the
        // messages is all the tidying needed.
        StockStatic::SetStock(stock, value);
        messages.clear();
    }

    testsupport::TempDataDir dir;
    std::vector<Message> messages;
};

}  // namespace

TEST_F(StockStaticTest, DecreaseBelowZeroStopsAtZeroAndReportsTheShortfallFirst) {
    Given(StockTypes::Coin, 10);
    StockStatic::DecreaseStock(StockTypes::Coin, 25);

    // Order matters: the shortfall comes first and the change second.
    ASSERT_EQ(messages.size(), 2u);
    auto out = std::get<Out>(messages[0]);
    EXPECT_EQ(out.stock, StockTypes::Coin);
    // 25 asked, 10 available: 15 remain uncovered.
    EXPECT_FLOAT_EQ(out.remaining, 15);
    auto changed = std::get<Changed>(messages[1]);
    EXPECT_FLOAT_EQ(changed.value, 0);
    EXPECT_FLOAT_EQ(changed.unchanged, 10);
    // Only the 10 that were there count as the change, not the 25 requested.
    EXPECT_FLOAT_EQ(changed.delta, -10);
    EXPECT_EQ(changed.roundedDelta, -10);
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Coin), 0);
    // The decrease wrote the file by itself, and only Coin has an entry because no other stock was
    // touched.
    EXPECT_EQ(File(),
              kBom + R"({"IsFirstTimeStocksGiven":false,"StocksSaveList":[{"stockId":0,"stockValue":0.0}]})");
}

TEST_F(StockStaticTest, NegativeIncreaseGoesBelowZeroWithoutShortfall) {
    Given(StockTypes::Coin, 10);
    // A negative increase is not turned into a decrease: it has no floor at zero and reports no
    // shortfall.
    StockStatic::IncreaseStock(StockTypes::Coin, -25);

    ASSERT_EQ(messages.size(), 1u);
    auto changed = std::get<Changed>(messages[0]);
    // Listeners are told 0 while the stored balance is 10 - 25 = -15, so the event's value and
    // GetStock differ here.
    EXPECT_FLOAT_EQ(changed.value, 0);
    EXPECT_FLOAT_EQ(changed.unchanged, 10);
    EXPECT_FLOAT_EQ(changed.delta, -25);
    EXPECT_EQ(changed.roundedValue, 0);
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Coin), -15);
    EXPECT_EQ(StockStatic::GetStockRounded(StockTypes::Coin), -15);
}

TEST_F(StockStaticTest, RoundedValuesGoHalfToEven) {
    struct Case {
        float balance;
        int rounded;
    };
    // 2.5 lies midway between 2 and 3 and goes to the even 2, while 3.5 goes to 4 and -2.5 to -2.
    // The halves are exact in a float, so these are true ties.
    for (auto c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{0.49f, 0}, Case{234.6f, 235}}) {
        StockStatic::SetStock(StockTypes::Gem, c.balance);
        EXPECT_EQ(StockStatic::GetStockRounded(StockTypes::Gem), c.rounded) << c.balance;
        // The tally has a rounding call of its own and must follow the same rule.
        StockStatic::SetTempStock(StockTypes::Gem, c.balance);
        EXPECT_EQ(StockStatic::GetTempStockRounded(StockTypes::Gem), c.rounded) << c.balance;
    }
    Given(StockTypes::Coin, 0);
    StockStatic::IncreaseStock(StockTypes::Coin, 2.5f);
    auto changed = std::get<Changed>(messages.back());
    EXPECT_EQ(changed.roundedValue, 2);
    // The delta is rounded like the value: 2.5 becomes 2.
    EXPECT_EQ(changed.roundedDelta, 2);
}

TEST_F(StockStaticTest, CanPurchaseComparesWithTheBalance) {
    struct Case {
        float balance;
        int price;
        bool can;
    };
    // 4.6 would round to 5 but does not buy at 5, so the comparison uses the unrounded balance. An
    // equal balance is enough, and a price of 0 is still refused at -1.
    for (auto c : {Case{4.6f, 5, false}, Case{5.0f, 5, true}, Case{0, 0, true}, Case{-1, 0, false}}) {
        StockStatic::SetStock(StockTypes::Gem, c.balance);
        EXPECT_EQ(StockStatic::CanPurchase(StockTypes::Gem, c.price), c.can) << c.balance << " " << c.price;
        // Goes through the float overload, which must agree with the int one.
        EXPECT_EQ(StockStatic::CanPurchase(StockTypes::Gem, static_cast<float>(c.price)), c.can);
    }
}

TEST_F(StockStaticTest, UntouchedStockReadsZeroAndOthersStayApart) {
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Emerald), 0);
    StockStatic::IncreaseStock(StockTypes::Gem, 3);
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Coin), 0);
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Gem), 3);
    // Coin and Emerald were only read, yet they have entries beside Gem.
    EXPECT_EQ(StockStatic::StockValuesDict().size(), 3u);
}

TEST_F(StockStaticTest, IncreaseAndDecreaseWriteTheRecordAtOnceSetStockDoesNot) {
    // No manager is running in this test, so each increase is written before the call returns.
    StockStatic::IncreaseStock(StockTypes::Coin, 12.5f);
    StockStatic::IncreaseStock(StockTypes::Gem, 3);
    const std::string written =
        kBom +
        R"({"IsFirstTimeStocksGiven":false,"StocksSaveList":[{"stockId":0,"stockValue":12.5},{"stockId":1,"stockValue":3.0}]})";
    EXPECT_EQ(File(), written);

    StockStatic::SetStock(StockTypes::Coin, 0);
    // The two increases and SetStock each published one change, although SetStock wrote nothing.
    EXPECT_EQ(messages.size(), 3u);
    EXPECT_EQ(File(), written);

    // A write stores the whole record, so the Coin balance set to 0 above reaches the file along
    // with Gem's 3 - 1 = 2.
    StockStatic::DecreaseStock(StockTypes::Gem, 1);
    EXPECT_EQ(
        File(),
        kBom +
            R"({"IsFirstTimeStocksGiven":false,"StocksSaveList":[{"stockId":0,"stockValue":0.0},{"stockId":1,"stockValue":2.0}]})");
}

TEST_F(StockStaticTest, TallyFollowsIncreasesAndDecreasesButNotSetStock) {
    StockStatic::IncreaseStock(StockTypes::Coin, 10);
    StockStatic::DecreaseStock(StockTypes::Coin, 4);
    StockStatic::SetStock(StockTypes::Coin, 100);
    // 10 - 4 = 6; the 100 put in by SetStock is not counted.
    EXPECT_FLOAT_EQ(StockStatic::GetTempStock(StockTypes::Coin), 6);
    // The balance goes from 100 to 50, while the tally of 6 cannot cover 50 and stops at zero.
    StockStatic::DecreaseStock(StockTypes::Coin, 50);
    EXPECT_FLOAT_EQ(StockStatic::GetTempStock(StockTypes::Coin), 0);

    // A tally never touched only gets its entry, whatever the amount.
    StockStatic::DecreaseTempStock(StockTypes::Gem, -5);
    EXPECT_FLOAT_EQ(StockStatic::GetTempStock(StockTypes::Gem), 0);

    StockStatic::IncreaseTempStock(StockTypes::Emerald, 7);
    StockStatic::ResetTempStock();
    for (auto stock : {StockTypes::Coin, StockTypes::Gem, StockTypes::Emerald})
        EXPECT_FLOAT_EQ(StockStatic::GetTempStock(stock), 0);
    // The file holds the balance of 50, not the tally, which is 0 by now.
    EXPECT_NE(File().find(R"("stockValue":50)"), std::string::npos) << "the tally is never saved";
}

TEST_F(StockStaticTest, NonFiniteAmountsAreRefusedAndTheBalanceKept) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    using Op = void (*)(StockTypes, float);
    struct Case {
        const char* name;
        Op op;
    };
    // The names are also used to build the expected log text, so they must match the functions
    // beside them.
    const Case ops[] = {{"IncreaseStock", StockStatic::IncreaseStock},
                        {"DecreaseStock", StockStatic::DecreaseStock},
                        {"SetStock", StockStatic::SetStock}};
    StockStatic::IncreaseStock(StockTypes::Coin, 10);
    const std::string before = File();
    // The increase above published a change, which would spoil the check that refusals publish
    // nothing.
    messages.clear();
    for (const auto& c : ops) {
        for (float amount : {nan, inf, -inf}) {
            // A new recorder for each pair of operation and amount, so each refusal must log its
            // own message.
            testsupport::LogRecorder log;
            c.op(StockTypes::Coin, amount);
            EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Coin), 10) << c.name << " " << amount;
            EXPECT_TRUE(log.Contains(std::string("StockStatic.") + c.name + " refused the non-finite amount"))
                << c.name;
            EXPECT_TRUE(log.Contains("for Coin; the value stays 10")) << c.name;
        }
    }
    // A refusal must leave no mark anywhere: no event, no change to the tally and no write.
    EXPECT_TRUE(messages.empty());
    EXPECT_FLOAT_EQ(StockStatic::GetTempStock(StockTypes::Coin), 10);
    EXPECT_EQ(File(), before);

    // Finite amounts whose sum overflows are refused too.
    testsupport::LogRecorder log;
    // 3e38 is still a finite float and is accepted, but twice that exceeds the float maximum of
    // about 3.4e38.
    StockStatic::SetStock(StockTypes::Gem, 3e38f);
    StockStatic::IncreaseStock(StockTypes::Gem, 3e38f);
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Gem), 3e38f);
    EXPECT_TRUE(
        log.Contains("StockStatic.IncreaseStock refused the amount 3e+38 for Gem: the result is not finite"));
}

TEST_F(StockStaticTest, InitFillsAnEmptyRecordAndPublishesInitThenChangePerStock) {
    // There is no file yet, so the record is filled with a zero for each of the three stocks and
    // written.
    StockStatic::InitStocks();
    EXPECT_EQ(
        File(),
        kBom +
            R"({"IsFirstTimeStocksGiven":false,"StocksSaveList":[{"stockId":0,"stockValue":0.0},{"stockId":1,"stockValue":0.0},{"stockId":2,"stockValue":0.0}]})");
    // Two messages for each of three stocks.
    ASSERT_EQ(messages.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        // Messages come in pairs: stock i has its init at 2i and its change at 2i + 1, so stock 2
        // is found at 4 and 5.
        auto init = std::get<Init>(messages[2 * i]);
        EXPECT_EQ(init.stock, static_cast<StockTypes>(i));
        auto changed = std::get<Changed>(messages[2 * i + 1]);
        EXPECT_EQ(changed.stock, static_cast<StockTypes>(i));
        // A change is published at start even though nothing moved.
        EXPECT_FLOAT_EQ(changed.delta, 0);
    }
}

TEST_F(StockStaticTest, LoadReadsTheStoredBalancesOnceThenOnlyOverwrites) {
    // The file must be in place before InitStocks, since the fixture has emptied the save cache
    // and the first use reads from disk.
    ASSERT_TRUE(engine::Files::WriteWhole(
        dir.File("StockSave.kiv"),
        kBom +
            R"({"IsFirstTimeStocksGiven":true,"StocksSaveList":[{"stockId":0,"stockValue":12.5},{"stockId":1,"stockValue":3.0}]})"));
    StockStatic::InitStocks();
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Coin), 12.5f);
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Gem), 3);
    // The file names two stocks, but the third is announced as well.
    ASSERT_EQ(messages.size(), 6u);
    auto init = std::get<Init>(messages[0]);
    EXPECT_FLOAT_EQ(init.value, 12.5f);
    // 12.5 is a tie and goes to the even 12.
    EXPECT_FLOAT_EQ(init.rounded, 12);
    auto changed = std::get<Changed>(messages[1]);
    EXPECT_FLOAT_EQ(changed.unchanged, 0);
    EXPECT_FLOAT_EQ(changed.value, 12.5f);

    // A balance that differs from the stored one is overwritten and the
    // change announced, so counters that showed it follow; equal ones are quiet.
    StockStatic::SetStock(StockTypes::Coin, 99);
    messages.clear();
    StockStatic::LoadStocks();
    // Only Coin differs from its stored 12.5. That value survived because SetStock does not touch
    // the stored record.
    ASSERT_EQ(messages.size(), 1u);
    changed = std::get<Changed>(messages[0]);
    EXPECT_EQ(changed.stock, StockTypes::Coin);
    EXPECT_FLOAT_EQ(changed.unchanged, 99);
    EXPECT_FLOAT_EQ(changed.value, 12.5f);
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Coin), 12.5f);
    messages.clear();
    // The load above has already brought the balances in line, so a repeat has nothing to
    // announce.
    StockStatic::LoadStocks();
    EXPECT_TRUE(messages.empty());
}

TEST_F(StockStaticTest, ABalanceReadBeforeTheLoadIsAnnouncedWhenTheLoadFillsIt) {
    ASSERT_TRUE(engine::Files::WriteWhole(
        dir.File("StockSave.kiv"),
        kBom + R"({"IsFirstTimeStocksGiven":true,"StocksSaveList":[{"stockId":0,"stockValue":6428.0}]})"));
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Coin), 0);  // a counter built before the manager
    StockStatic::InitStocks();
    // Searches from the back for the last Coin change, because messages for other stocks may
    // follow it.
    auto last = std::find_if(messages.rbegin(), messages.rend(), [](const auto& m) {
        // The kind is tested first, since std::get throws when the variant holds another type.
        return std::holds_alternative<Changed>(m) && std::get<Changed>(m).stock == StockTypes::Coin;
    });
    // Must stop the test here, as the iterator is dereferenced next.
    ASSERT_NE(last, messages.rend());
    EXPECT_FLOAT_EQ(std::get<Changed>(*last).value, 6428);
    EXPECT_EQ(StockStatic::GetStockRounded(StockTypes::Coin), 6428);
}

TEST_F(StockStaticTest, ManagerStartsTheBalancesAndSavesWhenFocusIsLost) {
    engine::World world;
    auto* manager = world.CreateObject("Stock")->AddComponent<StockManager>();
    manager->KStart();
    EXPECT_TRUE(KSaver::GetSaveData<StockSave>().IsFirstTimeStocksGiven);
    // The start-up write still carries the old flag; the new one reaches the disk only with a
    // later write.
    EXPECT_NE(File().find(R"("IsFirstTimeStocksGiven":false)"), std::string::npos) << "flag only in memory";

    world.Step(1.0 / 60);  // focus changes reach started components only
    // SetStock writes nothing itself, so the 4.0 found in the file can only come from the loss of
    // focus.
    StockStatic::SetStock(StockTypes::Emerald, 4);
    world.SetFocus(false);
    EXPECT_EQ(
        File(),
        kBom +
            R"({"IsFirstTimeStocksGiven":true,"StocksSaveList":[{"stockId":0,"stockValue":0.0},{"stockId":1,"stockValue":0.0},{"stockId":2,"stockValue":4.0}]})");
}

// A full board pays several times a frame; with a manager running, earnings
// reach the file at a frame's end, throttled, while spending and leaving the
// game write at once.
TEST_F(StockStaticTest, WithAManagerEarningsAreWrittenThrottledAndSpendingAtOnce) {
    // Returns the text of Coin's stored number, or an empty string if there is no entry. From
    // {"stockId":0,"stockValue":5.0} it cuts out what lies between the key and the closing brace:
    // 5.0.
    auto coinsInFile = [this] {
        const std::string key = R"({"stockId":0,"stockValue":)";
        std::string file = File();
        size_t at = file.find(key);
        if (at == std::string::npos) return std::string();
        at += key.size();
        return file.substr(at, file.find('}', at) - at);
    };
    // The throttle runs on the world's stepped clock, so its timing is exact.
    const double interval = StockStatic::EarningsWriteInterval;
    // A static setting, put back at the end of the test for the tests that follow. An ASSERT in
    // between could return before that happens.
    StockStatic::EarningsWriteInterval = 0.25;
    constexpr double kFrame = 1.0 / 60;
    {
        // The scope ends the manager together with its world, so that the code after it runs
        // without one.
        engine::World world;
        auto now = [&] { return world.GetTime().UnscaledNow(); };
        world.CreateObject("Stock")->AddComponent<StockManager>()->KStart();
        world.Step(kFrame);
        EXPECT_EQ(coinsInFile(), "0.0");

        StockStatic::IncreaseStock(StockTypes::Coin, 5);
        EXPECT_EQ(coinsInFile(), "0.0") << "written within the frame";
        // The record in memory is up to date at once; only the write to disk is held back.
        EXPECT_EQ(KSaver::GetSaveData<StockSave>().GetStockValue(StockTypes::Coin), 5) << "live record";
        world.Step(kFrame);
        EXPECT_EQ(coinsInFile(), "5.0") << "the first earnings wait for no interval";
        // Taken right after the step that wrote, as the start of the interval measured below.
        const double firstWrite = now();

        StockStatic::IncreaseStock(StockTypes::Coin, 2);
        world.Step(kFrame);
        EXPECT_EQ(coinsInFile(), "5.0") << "a second write inside the interval";
        EXPECT_TRUE(StockStatic::StockWritePending());
        // At most 60 frames, one second against an interval of 0.25, so a write that never comes
        // fails the test instead of hanging it.
        for (int frame = 0; frame < 60 && coinsInFile() == "5.0"; ++frame) world.Step(kFrame);
        EXPECT_EQ(coinsInFile(), "7.0") << "the pending earnings once the interval passed";
        // The write may come no earlier than the interval and no later than one frame after it.
        // The 1e-9 absorbs rounding in the summed frame times.
        EXPECT_GE(now() - firstWrite, 0.25 - 1e-9);
        EXPECT_LT(now() - firstWrite, 0.25 + kFrame + 1e-9);

        StockStatic::IncreaseStock(StockTypes::Coin, 2);
        world.Step(kFrame);
        // 7 + 2 is still waiting inside the interval when the spending writes: 9 - 1 = 8.
        StockStatic::DecreaseStock(StockTypes::Coin, 1);
        EXPECT_EQ(coinsInFile(), "8.0") << "spending carries the pending earnings";

        StockStatic::IncreaseStock(StockTypes::Coin, 4);
        // No step is taken after the increase, so the 8 + 4 = 12 in the file comes from the pause
        // alone.
        world.SetPaused(true);
        EXPECT_EQ(coinsInFile(), "12.0") << "pausing writes";
        world.SetPaused(false);

        StockStatic::IncreaseStock(StockTypes::Coin, 1);
        // Again without a step, so that quitting itself has to write 12 + 1 = 13.
        world.Quit();
        EXPECT_EQ(coinsInFile(), "13.0") << "quitting writes";
    }
    // The balance is static and outlives the world, so counting goes on from 13.
    StockStatic::IncreaseStock(StockTypes::Coin, 1);
    EXPECT_EQ(coinsInFile(), "14.0") << "with no manager left every change writes";
    StockStatic::EarningsWriteInterval = interval;
}

TEST_F(StockStaticTest, SpawnRequestsOnePickupPerShareAndCreditsOnArrival) {
    std::vector<StockSpawnerREvents::FinishedCallback> arrivals;
    // Keeps the callbacks without running them, as if the pickups were still on their way.
    RBuss::OnEvent<StockSpawnerREvents::SpawnStockREvent>().Subscribe(
        [&](const auto& m) { arrivals.push_back(m.FinishedAction); });
    IncreaseStockAction action;
    action.stockType = StockTypes::Coin;
    action.increaseAmount = 25;
    action.useSpawner = true;
    action.TriggerAction();

    ASSERT_EQ(arrivals.size(), 10u);
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Coin), 0) << "nothing before arrival";
    // Running all ten must add up to exactly the 25 asked for.
    for (auto& arrive : arrivals) arrive(nullptr);
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Coin), 25);

    action.increaseAmount = -5;
    // A negative amount goes round the spawner even with useSpawner set: no new request, and 25 -
    // 5 = 20 at once.
    action.TriggerAction();
    EXPECT_EQ(arrivals.size(), 10u) << "a negative amount is taken at once";
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Coin), 20);
}

TEST_F(StockStaticTest, DeSpawnFlagsTheLastPickupAndRunsTheLastActionAfterItsDecrease) {
    struct Request {
        StockSpawnerREvents::FinishedCallback arrive;
        bool last;
    };
    std::vector<Request> requests;
    RBuss::OnEvent<StockSpawnerREvents::DeSpawnStockREvent>().Subscribe([&](const auto& m) {
        requests.push_back({m.FinishedAction, m.IsLastParticle});
    });
    Given(StockTypes::Gem, 9);
    int perCount = 0;
    // A list and not a single number, so it shows how often the last action ran as well as the
    // balance it saw.
    std::vector<float> balanceAtLast;
    // Three pickups of 2 each take 6 from the 9 in stock.
    StockStatic::DeSpawnStock(
        StockTypes::Gem, nullptr, 3, 2, [&] { ++perCount; },
        [&] { balanceAtLast.push_back(StockStatic::GetStock(StockTypes::Gem)); });

    ASSERT_EQ(requests.size(), 3u);
    EXPECT_FALSE(requests[0].last);
    EXPECT_FALSE(requests[1].last);
    // Only the third of three requests carries the flag.
    EXPECT_TRUE(requests[2].last);
    for (auto& r : requests) r.arrive(nullptr);
    EXPECT_EQ(perCount, 3);
    // One entry, 9 - 3 * 2 = 3. If the action ran before the last pickup's own decrease it would
    // see 5.
    EXPECT_EQ(balanceAtLast, std::vector<float>{3});
}
