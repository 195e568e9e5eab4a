/*
 * Plays pointer input against a small board and checks what dragging does to slots, firing, events
 * and save data. The fixture adds a camera and a DragManager to the shooter world and counts the
 * messages that arrive over RBuss. Tests place shooters, turn world points into screen points,
 * inject presses, moves and releases there, and step the world so that each input is handled in
 * its own frame. A press has to come after a short settling time, because the bodies need a
 * physics step to reach the place where their shooters stand.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "gameplay/drag/DragManager.h"
#include "gameplay/drag/ShooterComp_Draggable.h"
#include "gameplay/shooters/DragREvents.h"
#include "gameplay/shooters/ShooterREvents.h"
#include "tests/gameplay/ShooterFixture.h"

using namespace Project;
using engine::Vec2;
using engine::Vec3;

namespace {

class DragTest : public shootertest::ShooterFixture {
protected:
    void SetUp() override {
        // The base SetUp comes first, since the world and the managers object used below are taken
        // from it.
        ShooterFixture::SetUp();
        engine::SceneObject* cam = world.CreateObject("Camera");
        cam->GetTransform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        drag = managers->AddComponent<DragManager>();
        // The layer mask is filled in before KAwake, which is called by hand here.
        drag->dragLayer = engine::LayerBit(ShooterPieces::kShooterLayer);
        drag->KAwake();
        // The tests use active slots 0 and 1 and inventory slots 0 to 2, of which inventory slot 2
        // counts as locked.
        MakeGrid(3, 2, {2});
        using namespace KivCore;
        // The handlers write to members of this fixture, so each subscription is tied to the
        // managers object and ends with it.
        RBuss::OnEvent<ShooterREvents::ShooterPlacedREvent>().TakeUntilDestroy(*managers).Subscribe(
            [this](const ShooterREvents::ShooterPlacedREvent&) { ++placed; });
        RBuss::OnEvent<ShooterREvents::ShooterMergedREvent>().TakeUntilDestroy(*managers).Subscribe(
            [this](const ShooterREvents::ShooterMergedREvent& e) { mergedShooter = e.MergedShooter; });
        RBuss::OnEvent<DragREvents::DragStartedREvent>().TakeUntilDestroy(*managers).Subscribe(
            [this](const DragREvents::DragStartedREvent&) { ++started; });
        RBuss::OnEvent<DragREvents::DragEndedREvent>().TakeUntilDestroy(*managers).Subscribe(
            [this](const DragREvents::DragEndedREvent&) { ++ended; });
    }

    Vec2 Screen(Vec3 world) const { return camera->WorldToScreen(world).XY(); }
    engine::Input& Input() { return world.Get<engine::Input>(); }

    // Presses at `from`, moves the pointer onto `to` and releases there.
    void DragOnto(Vec3 from, Vec3 to) {
        // Without settling, the press could be tested against the pose a body had before its
        // shooter was placed or moved back.
        Settle();
        Input().InjectPointerDown(Screen(from));
        world.Step(1.0 / 60);
        Vec2 target = Screen(to);
        // The pointer stops halfway first, so the drag sees movement over two frames before the
        // release, not a single jump.
        Input().InjectPointerMove((Screen(from) + target) * 0.5f);
        world.Step(1.0 / 60);
        Input().InjectPointerMove(target);
        world.Step(1.0 / 60);
        Input().InjectPointerUp(target);
        world.Step(1.0 / 60);
    }
    // Kinematic bodies reach a new pose over one physics step.
    void Settle() { world.StepSeconds(0.05); }
    static Vec3 At(ShooterSlot* slot) { return slot->GetTransform().Position(); }

    engine::Camera* camera = nullptr;
    DragManager* drag = nullptr;
    int placed = 0, started = 0, ended = 0;
    // Stays empty until a merge message arrives, which lets tests check that no merge took place.
    engine::Ref<ShooterBase> mergedShooter;
};

// The origin holds no shooter, so nothing is picked up, and the release that follows must not
// announce the end of a drag that never began.
TEST_F(DragTest, PressOnEmptyBoardStartsNothing) {
    Input().InjectPointerDown(Screen({0, 0, 0}));
    world.Step(1.0 / 60);
    EXPECT_EQ(drag->CurrentDraggable(), nullptr);
    Input().InjectPointerUp(Screen({0, 0, 0}));
    world.Step(1.0 / 60);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(ended, 0);
}

TEST_F(DragTest, HeldShooterFollowsThePointerAndStopsFiring) {
    ShooterBase* shooter = PlaceNew(Active(0), 1);
    ASSERT_TRUE(shooter->CanShoot);
    Settle();
    Input().InjectPointerDown(Screen(At(Active(0))));
    world.Step(1.0 / 60);
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(shooter->CanShoot);
    Vec3 to{0.5f, 0, 0};
    Input().InjectPointerMove(Screen(to));
    world.Step(1.0 / 60);
    // Under the pointer, not above it: a release there drops it there.
    Vec3 pos = shooter->GetTransform().Position();
    EXPECT_NEAR(pos.x, to.x, 1e-3f);
    EXPECT_NEAR(pos.y, to.y, 1e-3f);
    // Counted only once the shooter is held, so a ball fired during settling does not matter;
    // three more seconds of holding must add none.
    int balls = BallCount();
    world.StepSeconds(3);
    EXPECT_EQ(BallCount(), balls);
}

// A shooter fires in an active slot and is silent in an inventory slot, so the two drags, there
// and back, check both directions. The save data is read as well: ACTIVE_SLOT_1 holds level 1
// after the first drop and is empty after the second.
TEST_F(DragTest, DropOnAFreeSlotMovesTheShooterAndItsFiring) {
    ShooterBase* shooter = PlaceNew(Inventory(0), 1);
    DragOnto(At(Inventory(0)), At(Active(1)));
    EXPECT_EQ(Active(1)->PlacedShooter.Get(), shooter);
    EXPECT_TRUE(Inventory(0)->IsEmpty());
    EXPECT_TRUE(shooter->CanShoot);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Reread().GetStageInfo(-1).GetSlotInfo("ACTIVE_SLOT_1").placedShooterLevel, 1);

    DragOnto(At(Active(1)), At(Inventory(1)));
    EXPECT_EQ(Inventory(1)->PlacedShooter.Get(), shooter);
    EXPECT_FALSE(shooter->CanShoot);
    EXPECT_TRUE(Reread().GetStageInfo(-1).GetSlotInfo("ACTIVE_SLOT_1").isEmpty);
}

TEST_F(DragTest, RefusedDropsSendTheShooterBackToItsSlot) {
    ShooterBase* shooter = PlaceNew(Active(0), 1);
    PlaceNew(Inventory(0), 2);
    struct Case {
        Vec3 to;
        const char* where;
    };
    // The same shooter goes through all four cases, so each refusal has to restore it completely:
    // slot link, position and firing. Otherwise the next press at Active(0) would find nothing to
    // drag.
    for (Case c :
         {Case{At(Active(0)), "its own slot"}, Case{At(Inventory(2)), "a locked slot"},
          Case{At(Inventory(0)), "a shooter of another level"}, Case{{0, 0, 0}, "outside every slot"}}) {
        DragOnto(At(Active(0)), c.to);
        EXPECT_EQ(Active(0)->PlacedShooter.Get(), shooter) << c.where;
        EXPECT_EQ(shooter->Slot.Get(), Active(0)) << c.where;
        EXPECT_NEAR(Vec3::Distance(shooter->GetTransform().Position(), At(Active(0))), 0, 1e-4f) << c.where;
        EXPECT_TRUE(shooter->CanShoot) << c.where;
    }
    // Being sent back is not a placement: four refused drops leave the counter at 0.
    EXPECT_EQ(placed, 0);
    EXPECT_FALSE(mergedShooter);
}

// Two shooters of level 2 become one of level 3 in the target slot. The result fires because that
// slot is an active one, and the source slot is emptied both in the world and in the save.
TEST_F(DragTest, DropOnAnEqualShooterMergesOntoTheTargetSlot) {
    PlaceNew(Inventory(0), 2);
    PlaceNew(Active(0), 2);
    DragOnto(At(Inventory(0)), At(Active(0)));
    ASSERT_TRUE(mergedShooter);
    EXPECT_EQ(mergedShooter->Level, 3);
    EXPECT_EQ(Active(0)->PlacedShooter.Get(), mergedShooter.Get());
    EXPECT_TRUE(mergedShooter->Owner().ActiveSelf());
    EXPECT_TRUE(mergedShooter->CanShoot);
    EXPECT_TRUE(Inventory(0)->IsEmpty());
    EXPECT_EQ(ended, 1);
    StageInfo& saved = Reread().GetStageInfo(-1);
    EXPECT_TRUE(saved.GetSlotInfo("INV_SLOT_0").isEmpty);
    EXPECT_EQ(saved.GetSlotInfo("ACTIVE_SLOT_0").placedShooterLevel, 3);
}

TEST_F(DragTest, MergeBeyondTheCatalogReturnsTheShooterInsteadOfOrphaningIt) {
    // Merging two shooters of level kLevels - 1 would ask for level kLevels, which the catalog
    // lacks. The drop is then treated like a refused one: both shooters survive and keep their
    // slots.
    ShooterBase* dragged = PlaceNew(Inventory(0), kLevels - 1);
    ShooterBase* bottom = PlaceNew(Active(0), kLevels - 1);
    DragOnto(At(Inventory(0)), At(Active(0)));
    EXPECT_FALSE(mergedShooter);
    EXPECT_EQ(Inventory(0)->PlacedShooter.Get(), dragged);
    EXPECT_EQ(Active(0)->PlacedShooter.Get(), bottom);
    EXPECT_EQ(dragged->Slot.Get(), Inventory(0));
    EXPECT_NEAR(Vec3::Distance(dragged->GetTransform().Position(), At(Inventory(0))), 0, 1e-4f);
}

TEST_F(DragTest, NoPickUpWhileInteractionIsLockedOrForADisplayShooter) {
    ShooterBase* shooter = PlaceNew(Active(0), 1);
    struct Case {
        const char* lock;
        std::function<void(bool)> set;
    };
    // Each case switches one lock on, tries a press and switches the lock off again. Leaving it on
    // would make the next case pass for the wrong reason, as two of the locks are static state.
    for (const Case& c : {Case{"shooter lock", [](bool v) { ShooterStatic::SetInteraction(v); }},
                          Case{"stage lock", [](bool v) { StageStatic::SetInteractionDisabled(v); }},
                          Case{"display shooter", [shooter](bool v) { shooter->IsDisplay = v; }}}) {
        c.set(true);
        Settle();
        Input().InjectPointerDown(Screen(At(Active(0))));
        world.Step(1.0 / 60);
        EXPECT_EQ(drag->CurrentDraggable(), nullptr) << c.lock;
        // A refused press must not silence the shooter either, since firing stops only for one
        // that is really held.
        EXPECT_TRUE(shooter->CanShoot) << c.lock;
        Input().InjectPointerUp(Screen(At(Active(0))));
        world.Step(1.0 / 60);
        c.set(false);
    }
    EXPECT_EQ(started, 0);
}

TEST_F(DragTest, PressOverTheInterfaceStartsNoDrag) {
    ShooterBase* shooter = PlaceNew(Active(0), 1);
    engine::SceneObject* ui = world.CreateObject("Panel");
    ui->AddComponent<engine::UiRect>();
    ui->AddComponent<engine::UiCanvas>();
    engine::SceneObject* panel = world.CreateObject("Cover", ui);
    // The stretched image covers the canvas, so the press lands on the interface and not on the
    // shooter behind it. Even the full gesture, ending over a free slot, must leave everything as
    // it was.
    panel->AddComponent<engine::UiRect>()->Stretch();
    panel->AddComponent<engine::UiImage>();
    DragOnto(At(Active(0)), At(Active(1)));
    EXPECT_EQ(started, 0);
    EXPECT_EQ(Active(0)->PlacedShooter.Get(), shooter);
    EXPECT_TRUE(shooter->CanShoot);
    EXPECT_NEAR(Vec3::Distance(shooter->GetTransform().Position(), At(Active(0))), 0, 1e-4f);
}

}  // namespace
