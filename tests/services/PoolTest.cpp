/*
 * Runs a pool of scene components through pulling, pushing, growth, destruction and teardown in a
 * real engine world. Templates are registered once per process, while each test gets a fixture
 * with its own world and log recorder. Tests build a pool on that world, take components out with
 * Pull, give them back through Push, the component's own return call or by switching its object
 * off, and then check the stack count. The last test goes through a manager and a static pool,
 * which has to be reset by hand.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "services/pools/GenericPool.h"
#include "services/pools/PoolExample.h"
#include "services/pools/PoolManager.h"
#include "tests/support/LogRecorder.h"

using namespace KivExtras;

namespace {

// The registry is reached through static calls and outlasts a fixture, so the flag keeps later
// tests in the same process from registering the names again.
void RegisterTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("PoolTest.Ball", [](engine::World& w, engine::SceneObject* parent) {
        engine::SceneObject* o = w.CreateObject("Ball", parent);
        o->AddComponent<PoolObjectExample>();
        return o;
    });
    engine::Templates::Register("PoolTest.Bare", [](engine::World& w, engine::SceneObject* parent) {
        return w.CreateObject("Bare", parent);
    });
}

class PoolTest : public ::testing::Test {
protected:
    PoolTest() { RegisterTemplates(); }
    size_t RootCount() { return world.ActiveScene().Roots().size(); }

    // Outlives the pools declared inside test bodies, because a test's locals are destroyed before
    // the fixture's members.
    engine::World world;
    testsupport::LogRecorder log;
};

}  // namespace

TEST_F(PoolTest, FirstObjectsStayAtTopLevelAndGrowthGoesUnderTheParent) {
    GenericPool<PoolObjectExample> pool("PoolTest.Ball", 10, &world);
    engine::SceneObject* parent = world.CreateObject("Parent");
    pool.SpawnParent = parent;
    EXPECT_EQ(pool.PooledCount(), 10);
    // Ten prefilled balls plus Parent make eleven roots: the prefill ran in the constructor,
    // before SpawnParent was set.
    EXPECT_EQ(RootCount(), 11u);

    std::set<PoolObjectExample*> pulled;
    for (int i = 0; i < 10; ++i) {
        PoolObjectExample* o = pool.Pull();
        EXPECT_TRUE(o->Owner().ActiveSelf());
        EXPECT_EQ(o->Owner().Parent(), nullptr);
        pulled.insert(o);
        // The first pass (i = 0) leaves nine and the last (i = 9) leaves none, so the Pull after
        // the loop has to make a new object.
        EXPECT_EQ(pool.PooledCount(), 9 - i);
    }
    EXPECT_EQ(pulled.size(), 10u);
    PoolObjectExample* eleventh = pool.Pull();
    EXPECT_EQ(eleventh->Owner().Parent(), parent);
    EXPECT_FALSE(pulled.contains(eleventh));
    EXPECT_EQ(parent->Children().size(), 1u);
}

TEST_F(PoolTest, ReturnedObjectsAreReusedLastInFirstOut) {
    GenericPool<PoolObjectExample> pool("PoolTest.Ball", 0, &world);
    std::vector<std::string> calls;
    pool.PullAction = [&](PoolObjectExample*) { calls.push_back("pull"); };
    pool.PushAction = [&](PoolObjectExample*) { calls.push_back("push"); };
    PoolObjectExample* a = pool.Pull();
    PoolObjectExample* b = pool.Pull();

    // The example hands itself back from ReturnPoolObject and again when the
    // push switches it off: it is stacked once.
    a->ReturnPoolObject();
    EXPECT_EQ(pool.PooledCount(), 1);
    EXPECT_FALSE(a->Owner().ActiveSelf());
    b->Owner().SetActive(false);  // switching off returns it too
    EXPECT_EQ(pool.PooledCount(), 2);
    // b is already stacked, so this push must neither raise the count nor call PushAction; the
    // call list below holds two pushes in all.
    pool.Push(b);
    EXPECT_EQ(pool.PooledCount(), 2);

    // b went onto the stack after a, so it comes off first.
    EXPECT_EQ(pool.Pull(), b);
    EXPECT_EQ(pool.Pull(), a);
    EXPECT_EQ(calls, (std::vector<std::string>{"pull", "pull", "push", "push", "pull", "pull"}));
}

TEST_F(PoolTest, DestroyedStackedObjectsAreSkipped) {
    for (bool canDead : {true, false}) {
        log.Clear();
        GenericPool<PoolObjectExample> pool("PoolTest.Ball", 3, &world);
        pool.CanDead = canDead;
        std::vector<PoolObjectExample*> idle;
        for (int i = 0; i < 3; ++i) idle.push_back(pool.Pull());
        // Pushed in index order, which leaves idle[2] on top and idle[0] at the bottom.
        for (auto* o : idle) pool.Push(o);
        world.Destroy(&idle[2]->Owner());  // top of the stack, still being destroyed
        world.Destroy(&idle[1]->Owner());
        world.FlushDestroyed();  // ... and freed
        // One Pull has to pass over both destroyed entries to reach the only live one.
        EXPECT_EQ(pool.Pull(), idle[0]);
        PoolObjectExample* fresh = pool.Pull();
        EXPECT_NE(fresh, nullptr);
        EXPECT_TRUE(fresh->Owner().ActiveSelf());
        EXPECT_EQ(pool.PooledCount(), 0);
        // The skip is reported only when CanDead is false; the objects handed out are the same
        // either way.
        EXPECT_EQ(log.Contains("Pool of 'PoolTest.Ball' skipped an object destroyed while stacked"),
                  !canDead);
    }
}

TEST_F(PoolTest, TemplatesThatCannotServeAreErrors) {
    struct Case {
        const char* name;
        const char* error;
    };
    for (const Case& c :
         {Case{"PoolTest.Missing", "Pool template 'PoolTest.Missing' could not be made"},
          Case{"PoolTest.Bare", "Pool template 'PoolTest.Bare' has no component of the pooled type"}}) {
        try {
            GenericPool<PoolObjectExample> pool(c.name, 1, &world);
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST_F(PoolTest, ReturnAfterThePoolIsGoneDoesNothing) {
    PoolObjectExample* o = nullptr;
    {
        GenericPool<PoolObjectExample> pool("PoolTest.Ball", 1, &world);
        // The world owns the object, so the pointer stays good after the pool's scope ends.
        o = pool.Pull();
    }
    o->ReturnPoolObject();
    EXPECT_TRUE(o->Owner().ActiveSelf());
}

TEST_F(PoolTest, ExampleBuildsItsPoolUnderThePoolRoot) {
    engine::SceneObject* managerObject = world.CreateObject("Pools");
    auto* manager = managerObject->AddComponent<PoolManager>();
    manager->poolRoot = world.CreateObject("PoolRoot");
    manager->KAwake();
    ASSERT_EQ(PoolManager::Instance.Get(), manager);

    world.BeginConstruction();
    auto* example = world.CreateObject("Example")->AddComponent<PoolExample>();
    example->objectTemplate = "PoolTest.Ball";
    world.EndConstruction();
    ASSERT_TRUE(PoolExample::Pool);
    EXPECT_EQ(PoolExample::Pool->PooledCount(), PoolExample::kInitialCount);
    EXPECT_TRUE(PoolExample::Pool->CanDead);
    // Uses up the initial stock, so the next call must grow the pool and shows where new objects
    // are placed.
    for (int i = 0; i < PoolExample::kInitialCount; ++i) example->SomeFunction();
    EXPECT_EQ(example->SomeFunction()->Owner().Parent(), manager->PoolRoot());
    // Pool is static and would otherwise outlive the world it was built in.
    PoolExample::Pool.reset();
}
