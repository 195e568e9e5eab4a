/*
 * Exercises a process-wide registry that calls its clients on update, fixed and late ticks.
 * Clients register by interface pointer, with a separate list for each timing, and a tick walks a
 * snapshot of its list. Some tests tick by hand through the static functions, others step a world
 * whose UpdateManager component does it from the engine's hooks. The lists outlive a single test,
 * so the fixture resets them and the shared call log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/update/UpdateManager.h"
#include "core/util/Errors.h"
#include "engine/scene/World.h"
#include "tests/support/LogRecorder.h"

using namespace KivCore;

namespace {

// One log for all clients and timings, so a single comparison shows the order across them.
std::vector<std::string> g_calls;

struct Client : IUpdateable, IFixedUpdateable, ILateUpdateable {
    std::string id;
    // Runs after the id is logged, so a client that throws still shows up in g_calls.
    std::function<void()> onUpdate;
    explicit Client(std::string i) : id(std::move(i)) {}
    void ManagedUpdate() override {
        g_calls.push_back(id);
        if (onUpdate) onUpdate();
    }
    void ManagedFixedUpdate() override { g_calls.push_back(id + ".fixed"); }
    void ManagedLateUpdate() override { g_calls.push_back(id + ".late"); }
};

// A scene component that registers when enabled, as shooters do, but forgets
// to unregister.
struct CarelessComponent : engine::Component, IUpdateable {
    void OnEnable() override { UpdateManager::Register(this); }
    void ManagedUpdate() override { g_calls.push_back(Owner().Name()); }
};

class UpdateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        UpdateManager::ResetProcessStateForTests();
    }
    // Runs before the fixture's members are destroyed, so the static lists don't keep pointers to
    // dead clients for the next test.
    void TearDown() override { UpdateManager::ResetProcessStateForTests(); }
    // A Client has all three interfaces and Register is overloaded on them, so a plain Client
    // pointer would be ambiguous; this one picks the update list.
    static IUpdateable* U(Client& c) { return &c; }
    Client a{"a"}, b{"b"}, c{"c"};
};

}  // namespace

TEST_F(UpdateManagerTest, CallsClientsInRegistrationOrderPerTiming) {
    UpdateManager::Register(U(b));
    UpdateManager::Register(U(a));
    // Registered ahead of a's fixed entry but called after it: order counts within one list, and
    // between lists the ticks decide.
    UpdateManager::Register(static_cast<ILateUpdateable*>(&c));
    UpdateManager::Register(static_cast<IFixedUpdateable*>(&a));
    UpdateManager::TickUpdate();
    UpdateManager::TickFixedUpdate();
    UpdateManager::TickLateUpdate();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b", "a", "a.fixed", "c.late"}));
}

TEST_F(UpdateManagerTest, ManagerTicksFromItsEngineHooks) {
    engine::World world;
    world.CreateObject("UpdateManager")->AddComponent<UpdateManager>();
    UpdateManager::Register(U(a));
    UpdateManager::Register(static_cast<IFixedUpdateable*>(&a));
    UpdateManager::Register(static_cast<ILateUpdateable*>(&a));
    // 0.02 s is one physics step, so the fixed call comes once, ahead of the frame's update and
    // late calls.
    world.Step(0.02);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.fixed", "a", "a.late"}));
}

TEST_F(UpdateManagerTest, ChangesDuringATickFollowTheSnapshot) {
    // a registers c: c waits for the next tick. a unregisters b: b still runs now.
    bool done = false;
    a.onUpdate = [&] {
        // a runs again in the second tick; without this guard it would register c a second time.
        if (done) return;
        done = true;
        UpdateManager::Register(U(c));
        UpdateManager::Unregister(U(b));
    };
    UpdateManager::Register(U(a));
    UpdateManager::Register(U(b));
    // This tick works through the snapshot a, b while the live list turns into a, c, which the
    // next tick picks up.
    UpdateManager::TickUpdate();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));
    g_calls.clear();
    UpdateManager::TickUpdate();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(UpdateManagerTest, DuplicateRegistrationsRunTwiceAndUnregisterRemovesOne) {
    UpdateManager::Register(U(a));
    UpdateManager::Register(U(b));
    UpdateManager::Register(U(a));
    UpdateManager::TickUpdate();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "a"}));
    g_calls.clear();
    // Of a, b, a the first a is removed, leaving b, a; removing the last one would leave a, b.
    UpdateManager::Unregister(U(a));
    UpdateManager::Unregister(U(c));  // never registered: nothing happens
    UpdateManager::TickUpdate();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b", "a"}));
}

TEST_F(UpdateManagerTest, NullClientsAreRefused) {
    // One call for each overload, since the cast chooses which function, and so which null check,
    // is reached.
    const std::function<void()> calls[] = {
        [] { UpdateManager::Register(static_cast<IUpdateable*>(nullptr)); },
        [] { UpdateManager::Register(static_cast<IFixedUpdateable*>(nullptr)); },
        [] { UpdateManager::Register(static_cast<ILateUpdateable*>(nullptr)); },
        [] { UpdateManager::Unregister(static_cast<IUpdateable*>(nullptr)); },
        [] { UpdateManager::Unregister(static_cast<IFixedUpdateable*>(nullptr)); },
        [] { UpdateManager::Unregister(static_cast<ILateUpdateable*>(nullptr)); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "expected an argument error";
        } catch (const ArgumentError& e) {
            EXPECT_STREQ(e.what(), "Value cannot be null. (Parameter 'client')");
        }
    }
    // The error has to come before the insert, or a null would stay in a list and be called by the
    // next tick.
    EXPECT_EQ(
        UpdateManager::UpdateCount() + UpdateManager::FixedUpdateCount() + UpdateManager::LateUpdateCount(),
        0u);
}

TEST_F(UpdateManagerTest, ThrowingClientEndsOnlyThatTick) {
    bool fail = true;
    b.onUpdate = [&] {
        if (fail) throw std::runtime_error("client failed");
    };
    UpdateManager::Register(U(a));
    UpdateManager::Register(U(b));
    UpdateManager::Register(U(c));
    // The exception leaves the tick at b, so c misses its turn. The registrations survive, and the
    // next tick reaches all three.
    EXPECT_THROW(UpdateManager::TickUpdate(), std::runtime_error);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));
    g_calls.clear();
    fail = false;
    UpdateManager::TickUpdate();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(UpdateManagerTest, ThrowingClientIsLoggedByTheEngineHook) {
    testsupport::LogRecorder log;
    engine::World world;
    world.CreateObject("Updates")->AddComponent<UpdateManager>();
    a.onUpdate = [] { throw std::runtime_error("client failed"); };
    UpdateManager::Register(U(a));
    UpdateManager::Register(U(b));
    // Step returns normally: the engine catches what the hook throws and logs it with the object's
    // name. b still loses its turn, as the exception has already left the tick.
    world.Step(1.0 / 60);
    EXPECT_EQ(g_calls, std::vector<std::string>{"a"});
    EXPECT_TRUE(log.Contains("exception in OnFrame of 'Updates': client failed"));
}

TEST_F(UpdateManagerTest, DestroyedComponentClientIsNeverCalled) {
    engine::World world;
    world.CreateObject("Updates")->AddComponent<UpdateManager>();
    // Not a scene component, so no world destroys it: it runs in every step and can destroy
    // another client in the middle of a tick.
    UpdateManager::Register(U(a));
    engine::SceneObject* first = world.CreateObject("first");
    engine::SceneObject* second = world.CreateObject("second");
    first->AddComponent<CarelessComponent>();
    second->AddComponent<CarelessComponent>();
    world.Step(1.0 / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "first", "second"}));

    // Destroyed during a tick by an earlier client: skipped at once, though in the snapshot.
    g_calls.clear();
    bool armed = true;
    a.onUpdate = [&] {
        // The snapshot already holds second at this point, so whether a client is still alive has
        // to be checked just before its call.
        if (armed) world.Destroy(second);
        // Later steps run a again after second has been freed; destroying it once more would use a
        // dangling pointer.
        armed = false;
    };
    world.Step(1.0 / 60);  // frees it at the end of this frame
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "first"}));

    // Destroyed between ticks, then freed: never called, and dropped from the registrations.
    g_calls.clear();
    world.Destroy(first);
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "a"}));
    // Only a is left, although neither component unregistered itself.
    EXPECT_EQ(UpdateManager::UpdateCount(), 1u);
}
