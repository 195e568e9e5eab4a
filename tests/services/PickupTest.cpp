/*
 * Follows stock pickups from the spawn request to the credited balance. A static call reaches the
 * controller on the canvas, which builds a pickup from a registered template, flies it to the
 * target set for that stock and credits its value on arrival. The fixture builds camera, canvas,
 * coin counter and controller and fills the template tables. Balances, move targets, subscriptions
 * and camera state are static, so they are reset around each test. A flight reparents its pickup
 * at once, so tests count pickups in the air as children of their target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/camera/CameraStatic.h"
#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "core/util/Errors.h"
#include "engine/io/Files.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "services/stock/CanvasPlacement.h"
#include "services/stock/ICustomStock.h"
#include "services/stock/StockCounterLayout.h"
#include "services/stock/StockSpawnObject.h"
#include "services/stock/StockSpawnerController.h"
#include "services/stock/StockSpawnerStatic.h"
#include "services/stock/StockStatic.h"
#include "tests/support/TempDataDir.h"

using namespace KivExtras;
using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr const char* kUiPickup = "Test Pickup";
constexpr const char* kStickyPickup = "Test Sticky Pickup";
constexpr const char* kWorldPickup = "Test Pickup 3D";

void RegisterTemplates() {
    // The templates are registered for the whole process, while the fixture is built anew for each
    // test, so registration runs just once.
    static bool done = false;
    if (done) return;
    done = true;
    auto ui = [](bool sticky) {
        // The builder is kept and called long after ui has returned, so it has to hold sticky by
        // value.
        return [sticky](engine::World& w, SceneObject* parent) {
            SceneObject* o = w.CreateObject(sticky ? kStickyPickup : kUiPickup, parent);
            o->AddComponent<engine::UiRect>()->Place({0.5f, 0.5f}, {40, 40});
            o->AddComponent<StockSpawnObject>()->ignoreDisable = sticky;
            return o;
        };
    };
    engine::Templates::Register(kUiPickup, ui(false));
    engine::Templates::Register(kStickyPickup, ui(true));
    engine::Templates::Register(kWorldPickup, [](engine::World& w, SceneObject* parent) {
        SceneObject* o = w.CreateObject(kWorldPickup, parent);
        o->AddComponent<StockSpawnObject>();
        return o;
    });
}

class PickupTest : public ::testing::Test {
protected:
    PickupTest() {
        KivCore::KSaver::Clear();
        KivCore::RBuss::ClearSubs();
        StockStatic::ResetProcessStateForTests();
        StockSpawnerController::StockMoveTargetDict().clear();
        KivCore::CameraStatic::ResetProcessStateForTests();
        RegisterTemplates();
        world.BeginConstruction();
        world.CreateObject("Camera")->AddComponent<engine::Camera>();
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<engine::UiCanvas>();
        counter = Counter("Coin Counter", {200, -150});
        moving = world.CreateObject("Moving", canvas);
        moving->AddComponent<engine::UiRect>()->Stretch();
        controller = canvas->AddComponent<StockSpawnerController>();
        controller->movingCanvas = moving;
        // Gem is left out of both tables and gets no counter, which the tests for unknown stock
        // and for custom objects rely on.
        controller->stockSpawnObjectUIDict.Add(StockTypes::Coin, kUiPickup);
        controller->stockSpawnObjectUIDict.Add(StockTypes::Emerald, kStickyPickup);
        controller->stockSpawnObject3DDict.Add(StockTypes::Coin, kWorldPickup);
        world.EndConstruction();
        // The static table now points into this world, so the destructor clears it before the next
        // test can meet a dead transform.
        StockSpawnerStatic::SetStockMoveRoot(StockTypes::Coin, &counter->GetTransform());
    }
    ~PickupTest() override {
        KivCore::RBuss::ClearSubs();
        StockStatic::ResetProcessStateForTests();
        StockSpawnerController::StockMoveTargetDict().clear();
        KivCore::CameraStatic::ResetProcessStateForTests();
    }

    SceneObject* Counter(const char* name, Vec2 position) {
        SceneObject* o = world.CreateObject(name, canvas);
        o->AddComponent<engine::UiRect>()->Place({0.5f, 1}, {200, 80}, position);
        return o;
    }
    // A destroyed pickup can remain a child until the world removes it, so those are skipped.
    // Everything else is counted, so the parent must have no children of its own.
    size_t PickupsUnder(SceneObject* parent) const {
        size_t n = 0;
        for (auto& child : parent->Children()) n += child->IsDestroying() ? 0 : 1;
        return n;
    }
    float Coins() { return StockStatic::GetStock(StockTypes::Coin); }

    testsupport::TempDataDir dir;
    engine::World world;
    SceneObject* canvas = nullptr;
    SceneObject* counter = nullptr;
    SceneObject* moving = nullptr;
    StockSpawnerController* controller = nullptr;
};

}  // namespace

TEST_F(PickupTest, PickupsGlideIntoTheCounterAndCreditOnArrival) {
    int finished = 0;
    // Ten pickups worth 2.5 each make the 25 expected at the end. The callback runs once per
    // pickup, so finished also tells the loop when to stop.
    StockStatic::SpawnStock(StockTypes::Coin, 10, 2.5f, [&] { ++finished; });
    EXPECT_EQ(PickupsUnder(counter), 10u) << "each flight reparents its pickup at once";
    EXPECT_FLOAT_EQ(Coins(), 0);
    EXPECT_EQ(controller->MovingObjectCount(), 10);

    std::vector<float> seen;
    // The limit of 150 frames, or 2.5 s, keeps the loop finite if a pickup never arrives.
    for (int frame = 0; frame < 150 && finished < 10; ++frame) {
        world.Step(1.0 / 60);
        // Keeps each new balance once. More than two entries rule out a single jump from 0 to 25.
        if (seen.empty() || seen.back() != Coins()) seen.push_back(Coins());
    }
    EXPECT_EQ(finished, 10);
    EXPECT_FLOAT_EQ(Coins(), 25);
    EXPECT_GT(seen.size(), 2u) << "the balance rises pickup by pickup";
    EXPECT_EQ(controller->MovingObjectCount(), 0);
    world.Step(1.0 / 60);
    EXPECT_EQ(PickupsUnder(counter), 0u);
    EXPECT_NE(engine::Files::Read(dir.File("StockSave.kiv")).contents.find(R"("stockValue":25.0)"),
              std::string::npos);
}

TEST_F(PickupTest, BeyondThirtyFlightsPickupsPayAtOnce) {
    StockStatic::SpawnStock(StockTypes::Coin, 29, 1);
    EXPECT_FLOAT_EQ(Coins(), 0);
    // The thirtieth counts 30 and ends in its own first step; later ones while
    // 29 still fly do the same.
    StockStatic::SpawnStock(StockTypes::Coin, 2, 1);
    EXPECT_FLOAT_EQ(Coins(), 2);
    EXPECT_EQ(controller->MovingObjectCount(), 29);
    world.StepSeconds(2);
    // The 29 flights land on top of the 2 already paid: 29 + 2 = 31.
    EXPECT_FLOAT_EQ(Coins(), 31);
}

TEST_F(PickupTest, LastSpendPickupFliesEvenAtTheLimit) {
    StockStatic::SetStock(StockTypes::Coin, 100);
    // These pickups are worth 0, so they fill the flight places without disturbing the balance of
    // 100.
    StockStatic::SpawnStock(StockTypes::Coin, 29, 0);
    StockStatic::SpawnStock(StockTypes::Coin, 1, 0);  // now 29 running, at the limit with the next start
    int last = 0;
    SceneObject* shop = Counter("Shop", {-200, -600});
    // Two spend pickups: the first would make 30 and pays at once, the last flies.
    StockSpawnerStatic::DeSpawnStock(
        StockTypes::Coin, &shop->GetTransform(),
        [](StockSpawnObject*) { StockStatic::DecreaseStock(StockTypes::Coin, 1); }, false);
    // The callback has already run without a step, taking 1 from 100.
    EXPECT_FLOAT_EQ(Coins(), 99);
    // The final argument marks the last pickup of a spend. It flies although the limit is reached,
    // so its callback waits for the arrival.
    StockSpawnerStatic::DeSpawnStock(
        StockTypes::Coin, &shop->GetTransform(), [&](StockSpawnObject*) { ++last; }, true);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(PickupsUnder(shop), 1u);
    world.StepSeconds(1.5);
    EXPECT_EQ(last, 1);
}

TEST_F(PickupTest, LosingFocusPaysEveryPickupInFlightOnce) {
    StockStatic::SpawnStock(StockTypes::Coin, 5, 2);
    world.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(Coins(), 0);
    world.SetFocus(false);
    // No frame has passed since the focus was lost: the 5 pickups pay 2 each within that call, and
    // the file below already holds the sum.
    EXPECT_FLOAT_EQ(Coins(), 10);
    EXPECT_NE(engine::Files::Read(dir.File("StockSave.kiv")).contents.find(R"("stockValue":10.0)"),
              std::string::npos);
    // Long enough for the flights to have landed by themselves, so an unchanged 10 shows that none
    // is paid twice.
    world.StepSeconds(2);
    EXPECT_FLOAT_EQ(Coins(), 10);
    EXPECT_EQ(controller->MovingObjectCount(), 0);
    EXPECT_EQ(PickupsUnder(counter), 0u);
}

TEST_F(PickupTest, StickyPickupWaitsForActivateDisable) {
    StockSpawnerStatic::SetStockMoveRoot(StockTypes::Emerald, &counter->GetTransform());
    StockStatic::SpawnStock(StockTypes::Emerald, 1, 3);
    // The flight has already moved the pickup under the counter, where it is the newest child.
    auto* pickup = counter->Children().back()->GetComponent<StockSpawnObject>();
    engine::Ref<StockSpawnObject> ref(pickup);
    // The flight is over by now, but a sticky pickup neither pays nor disappears on arrival.
    world.StepSeconds(2);
    EXPECT_TRUE(ref);
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Emerald), 0);
    // This has to come first: it releases the hold, and DestroyYourself then pays the 3. The
    // object itself goes with the next step, so the Ref is checked only after that.
    pickup->ActivateDisable();
    pickup->DestroyYourself();
    EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Emerald), 3);
    world.Step(1.0 / 60);
    EXPECT_FALSE(ref);
}

TEST_F(PickupTest, ALaterCounterTakesTheLaterPickups) {
    SceneObject* second = Counter("Second", {-200, -150});
    StockCounterLayout layout;  // Show() only needs its table
    auto* card = second->AddComponent<StockCounterCard>();
    layout.stockCounterCardDictMenu.Add(StockTypes::Coin, card);
    // Show() registers the card's transform as the coin target and so replaces the one set by the
    // fixture.
    layout.Show();
    EXPECT_EQ(StockSpawnerController::GetMoveTarget(StockTypes::Coin), &second->GetTransform());
    StockStatic::SpawnStock(StockTypes::Coin, 1, 1);
    EXPECT_EQ(PickupsUnder(second), 1u);
    EXPECT_EQ(PickupsUnder(counter), 0u);
}

TEST_F(PickupTest, StartPositionPlacesTheInterfacePickupAtThatScreenPoint) {
    StockStatic::SpawnStock(StockTypes::Coin, engine::Vec3(1, 2, 0), 1, 1);
    // Read before any step, while the pickup is still at its starting point.
    SceneObject* pickup = counter->Children().back().get();
    Vec2 point;
    ASSERT_TRUE(CanvasPlacement::PivotOf(*pickup, point));
    // The expected point takes the same route as the pickup: world position to screen point, then
    // screen point to canvas coordinates.
    Vec2 expected = canvas->GetComponent<engine::UiCanvas>()->ScreenToCanvas(
        KivCore::CameraStatic::GetUIPos(engine::Vec3(1, 2, 0)).XY());
    EXPECT_NEAR(point.x, expected.x, 0.01f);
    EXPECT_NEAR(point.y, expected.y, 0.01f);
}

TEST_F(PickupTest, WorldPickupsHopThenFlyAndCredit) {
    StockStatic::SpawnStock3D(StockTypes::Coin, engine::Vec3(0, -3, 0), 4, 1.5f);
    EXPECT_FLOAT_EQ(Coins(), 0);
    world.StepSeconds(3.5);
    // Four pickups of 1.5 make 6. The 3.5 s cover the hop as well as the flight.
    EXPECT_FLOAT_EQ(Coins(), 6);
    EXPECT_EQ(controller->MovingObjectCount(), 0);
}

TEST_F(PickupTest, UnknownStockOrNoControllerCreditsNothing) {
    // A stock without a template is reported to the caller as an exception, whereas the missing
    // controller below is passed over silently.
    EXPECT_THROW(StockStatic::SpawnStock(StockTypes::Gem, 1, 1), KivCore::KeyNotFoundError);
    // Removes only the component; canvas and counter remain, so it is the missing controller that
    // stops the credit.
    world.Destroy(controller);
    world.Step(1.0 / 60);
    StockStatic::SpawnStock(StockTypes::Coin, 3, 1);
    world.StepSeconds(2);
    EXPECT_FLOAT_EQ(Coins(), 0);
}

namespace {

// The smallest custom stock object: it has neither body nor collider, so the flight has to manage
// with the transform alone.
class Crate : public engine::Component, public ICustomStock {
public:
    int disposed = 0;
    bool activated = false;
    // The qualified name picks the component's own method, which returns a reference; an
    // unqualified call would find this override and recurse.
    engine::Transform* GetTransform() override { return &Component::GetTransform(); }
    engine::RigidBody* GetRigidBody() override { return nullptr; }
    engine::Collider* GetCollider() override { return nullptr; }
    void ActivateDisable() override { activated = true; }
    // Only counts and deletes nothing, so the test can still read the crate afterwards.
    void Dispose() override { ++disposed; }
};

}  // namespace

TEST_F(PickupTest, CustomObjectFliesToTheCounterThenIsDisposed) {
    auto* crate = world.CreateObject("Crate")->AddComponent<Crate>();
    std::vector<std::string> order;
    StockStatic::CollectCustomStock(crate, StockTypes::Coin, [&] { order.push_back("collected"); });
    // Gem has no move target, so this request ends without running its callback.
    StockStatic::CollectCustomStock(crate, StockTypes::Gem, [&] { order.push_back("no counter"); });
    world.StepSeconds(1.5);
    EXPECT_EQ(order, std::vector<std::string>{"collected"});
    EXPECT_TRUE(crate->activated);
    // Two collections were requested but one took place, so the crate is disposed of exactly once.
    EXPECT_EQ(crate->disposed, 1);
}
