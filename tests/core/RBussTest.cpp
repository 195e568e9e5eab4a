#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/RBuss.h"
#include "engine/scene/World.h"

using namespace KivCore;

namespace {

struct PingREvent : REvent {
    explicit PingREvent(int v) : Value(v) {}
    int Value;
};
struct LoudPingREvent : PingREvent {
    using PingREvent::PingREvent;
};
struct OtherREvent : REvent {};

struct Listener : engine::Component {};

class RBussTest : public ::testing::Test {
protected:
    void SetUp() override { RBuss::ClearSubs(); }
    void TearDown() override { RBuss::ClearSubs(); }
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(RBussTest, DeliversAtOnceInSubscriptionOrder) {
    RBuss::OnEvent<PingREvent>().Subscribe(
        [&](const PingREvent& e) { calls.push_back("a" + std::to_string(e.Value)); });
    RBuss::OnEvent<PingREvent>().Subscribe(
        [&](const PingREvent& e) { calls.push_back("b" + std::to_string(e.Value)); });
    RBuss::Publish(PingREvent(1));
    calls.push_back("after");
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "after"}));
}

TEST_F(RBussTest, DeliversByExactPublishedTypeOnly) {
    int base = 0, ping = 0, loud = 0;
    RBuss::OnEvent<REvent>().Subscribe([&](const REvent&) { ++base; });
    RBuss::OnEvent<PingREvent>().Subscribe([&](const PingREvent&) { ++ping; });
    RBuss::OnEvent<LoudPingREvent>().Subscribe([&](const LoudPingREvent&) { ++loud; });
    RBuss::Publish(LoudPingREvent(1));
    EXPECT_EQ(base, 0);
    EXPECT_EQ(ping, 0);
    EXPECT_EQ(loud, 1);
    // The static type at the call picks the channel, as with any template argument.
    const PingREvent& asBase = LoudPingREvent(2);
    RBuss::Publish(asBase);
    EXPECT_EQ(ping, 1);
    EXPECT_EQ(loud, 1);
}

TEST_F(RBussTest, EarlierMessagesAreNotReplayedToLaterSubscribers) {
    RBuss::Publish(PingREvent(1));
    int got = 0;
    RBuss::OnEvent<PingREvent>().Subscribe([&](const PingREvent&) { ++got; });
    EXPECT_EQ(got, 0);
}

TEST_F(RBussTest, SubscriberAddedDuringDeliveryMissesThatMessage) {
    std::vector<int> late;
    bool added = false;
    RBuss::OnEvent<PingREvent>().Subscribe([&](const PingREvent&) {
        if (added) return;
        added = true;
        // Many at once, so the subscriber list grows while this handler runs.
        for (int i = 0; i < 64; ++i)
            RBuss::OnEvent<PingREvent>().Subscribe(
                [&, i](const PingREvent& e) { late.push_back(e.Value * 100 + i); });
    });
    RBuss::Publish(PingREvent(1));
    EXPECT_TRUE(late.empty());
    RBuss::Publish(PingREvent(2));
    ASSERT_EQ(late.size(), 64u);
    EXPECT_EQ(late.front(), 200);
    EXPECT_EQ(late.back(), 263);
}

TEST_F(RBussTest, DisposingDuringDeliveryIsSafeAndTakesEffectAtOnce) {
    Subscription second;
    std::vector<std::string> seen;
    Subscription first = RBuss::OnEvent<PingREvent>().Subscribe([&](const PingREvent&) {
        seen.push_back("first");
        first.Dispose();   // itself, while running
        second.Dispose();  // a later one
    });
    second = RBuss::OnEvent<PingREvent>().Subscribe([&](const PingREvent&) { seen.push_back("second"); });
    RBuss::Publish(PingREvent(1));
    RBuss::Publish(PingREvent(2));
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(EventChannel<PingREvent>::Instance().EntryCount(), 0u);
}

TEST_F(RBussTest, HandlerMayPublishAgain) {
    std::vector<int> seen;
    RBuss::OnEvent<PingREvent>().Subscribe([&](const PingREvent& e) {
        seen.push_back(e.Value);
        if (e.Value < 3) RBuss::Publish(PingREvent(e.Value + 1));
    });
    RBuss::Publish(PingREvent(1));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(RBussTest, ThrowingHandlerStopsDeliveryAndReachesPublisher) {
    std::vector<std::string> seen;
    RBuss::OnEvent<PingREvent>().Subscribe([&](const PingREvent&) { seen.push_back("a"); });
    RBuss::OnEvent<PingREvent>().Subscribe([&](const PingREvent& e) {
        if (e.Value == 1) throw std::runtime_error("handler failed");
        seen.push_back("b");
    });
    RBuss::OnEvent<PingREvent>().Subscribe([&](const PingREvent&) { seen.push_back("c"); });
    EXPECT_THROW(RBuss::Publish(PingREvent(1)), std::runtime_error);
    EXPECT_EQ(seen, std::vector<std::string>{"a"});
    seen.clear();
    RBuss::Publish(PingREvent(2));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(RBussTest, ClearSubsEndsEverySubscription) {
    int ping = 0, other = 0;
    Subscription s = RBuss::OnEvent<PingREvent>().Subscribe([&](const PingREvent&) { ++ping; });
    RBuss::OnEvent<OtherREvent>().Subscribe([&](const OtherREvent&) { ++other; });
    auto staleStream = RBuss::OnEvent<PingREvent>();
    RBuss::ClearSubs();
    RBuss::Publish(PingREvent(1));
    RBuss::Publish(OtherREvent());
    EXPECT_EQ(ping, 0);
    EXPECT_EQ(other, 0);
    EXPECT_FALSE(s.IsActive());
    // A stream taken before the clear belongs to the dropped one; a fresh one works.
    staleStream.Subscribe([&](const PingREvent&) { ++ping; });
    RBuss::OnEvent<PingREvent>().Subscribe([&](const PingREvent&) { ping += 10; });
    RBuss::Publish(PingREvent(2));
    EXPECT_EQ(ping, 10);
}

TEST_F(RBussTest, FirstReceivesOneMessage) {
    int got = 0;
    RBuss::OnEvent<PingREvent>().First().Subscribe([&](const PingREvent&) { ++got; });
    RBuss::Publish(PingREvent(1));
    RBuss::Publish(PingREvent(2));
    EXPECT_EQ(got, 1);
}

TEST_F(RBussTest, CompositeDisposesItsHandlesTogetherAndOnDestruction) {
    int got = 0;
    {
        CompositeSubscription bag;
        RBuss::OnEvent<PingREvent>().Subscribe([&](const PingREvent&) { ++got; }).AddTo(bag);
        RBuss::OnEvent<OtherREvent>().Subscribe([&](const OtherREvent&) { ++got; }).AddTo(bag);
        RBuss::Publish(PingREvent(1));
        EXPECT_EQ(got, 1);
        bag.Dispose();
        RBuss::Publish(PingREvent(1));
        RBuss::Publish(OtherREvent());
        EXPECT_EQ(got, 1);
        RBuss::OnEvent<PingREvent>().Subscribe([&](const PingREvent&) { ++got; }).AddTo(bag);
    }
    RBuss::Publish(PingREvent(1));
    EXPECT_EQ(got, 1);
}

// --- lifetimes bound to engine objects ---

class RBussLifetimeTest : public RBussTest {
protected:
    engine::World world;
    engine::SceneObject* object = world.CreateObject("listener");
    Listener* listener = object->AddComponent<Listener>();
};

TEST_F(RBussLifetimeTest, BoundToObjectEndsWhenItIsDestroyed) {
    int viaAddTo = 0, viaOperator = 0, viaObject = 0;
    RBuss::OnEvent<PingREvent>().Subscribe([&](const PingREvent&) { ++viaAddTo; }).AddTo(*listener);
    RBuss::OnEvent<PingREvent>().TakeUntilDestroy(*listener).Subscribe(
        [&](const PingREvent&) { ++viaOperator; });
    RBuss::OnEvent<PingREvent>().TakeUntilDestroy(*object).Subscribe([&](const PingREvent&) { ++viaObject; });
    RBuss::Publish(PingREvent(1));
    object->SetActive(false);  // disabling does not end these
    object->SetActive(true);
    RBuss::Publish(PingREvent(2));
    world.Destroy(object);
    RBuss::Publish(PingREvent(3));  // destroyed, not yet freed
    world.Step(0.02);
    RBuss::Publish(PingREvent(4));
    EXPECT_EQ(viaAddTo, 2);
    EXPECT_EQ(viaOperator, 2);
    EXPECT_EQ(viaObject, 2);
    EXPECT_EQ(EventChannel<PingREvent>::Instance().EntryCount(), 0u);
}

TEST_F(RBussLifetimeTest, BoundToDisableEndsAtFirstDisableAndDoesNotResume) {
    int got = 0;
    RBuss::OnEvent<PingREvent>().TakeUntilDisable(*listener).Subscribe([&](const PingREvent&) { ++got; });
    RBuss::Publish(PingREvent(1));
    object->SetActive(false);
    object->SetActive(true);  // re-enabled before the next message
    RBuss::Publish(PingREvent(2));
    EXPECT_EQ(got, 1);
}

TEST_F(RBussLifetimeTest, BoundToDisableAlsoEndsWhenTheSubscriberAloneIsDestroyed) {
    int got = 0;
    RBuss::OnEvent<PingREvent>().TakeUntilDisable(*listener).Subscribe([&](const PingREvent&) { ++got; });
    world.Destroy(listener);
    world.Step(0.02);
    RBuss::Publish(PingREvent(1));
    EXPECT_EQ(got, 0);
}

TEST_F(RBussLifetimeTest, HandlerDestroyingItsOwnObjectEndsItsLaterSubscriptions) {
    std::vector<std::string> seen;
    RBuss::OnEvent<PingREvent>().TakeUntilDestroy(*listener).Subscribe([&](const PingREvent&) {
        seen.push_back("first");
        world.Destroy(object);
    });
    RBuss::OnEvent<PingREvent>().TakeUntilDestroy(*listener).Subscribe(
        [&](const PingREvent&) { seen.push_back("second"); });
    RBuss::Publish(PingREvent(1));
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
}
