/*
 * Checks the shop's upgrade buttons: prices, bonuses, label texts, the coin and ad faces, saving,
 * and the notices for a refused purchase. MakeButton assembles a button with its faces and labels,
 * the test sets tables, coins or saved counts, and Build brings the button in line with the save.
 * Clicks then run the purchase path, and the effects are read from the labels, the coins,
 * ShooterStatic's bonuses and the save. A fake ad service stands in as publisher and records
 * placements and events. Tables are looked up by nearest key and summed over the purchase indexes,
 * which explains most of the expected numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

#include "core/events/RBuss.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "gameplay/upgrades/ShooterPanel.h"
#include "gameplay/upgrades/ShooterUpgradeButton_AddShooter.h"
#include "gameplay/upgrades/ShooterUpgradeButton_AttackSpeed.h"
#include "gameplay/upgrades/ShooterUpgradeButton_CollectorLevel.h"
#include "tests/gameplay/ShooterFixture.h"

using namespace Project;
using KivCore::KeyValueDict;

namespace {

class UpgradeTest : public shootertest::ShooterFixture {
protected:
    void SetUp() override {
        ShooterFixture::SetUp();
        // Each test gets a new fake, so the placements and events it counts are its own.
        ads = std::make_shared<shootertest::FakeAds>();
        KivCore::PublisherPort::Install(ads);
    }

    // Creates the object with all its parts wired but does not call Build. Tests can thus change
    // tables, coins or the save first and choose when the button reads them.
    template <class T>
    T* MakeButton(const std::string& id, KeyValueDict<int, int64_t> prices) {
        engine::SceneObject* root = world.CreateObject(id);
        auto* button = root->AddComponent<T>();
        button->id = id;
        button->priceDict = std::move(prices);
        // Makes a child that can be clicked; the rect is added before the button component. The
        // coin and ad faces are separate objects, so the button can show one and hide the other.
        auto face = [&](const char* name) {
            engine::SceneObject* o = world.CreateObject(name, root);
            o->AddComponent<engine::UiRect>();
            return o->AddComponent<engine::UiButton>();
        };
        button->purchaseButton = face("Coins");
        button->rwButton = face("Ad");
        auto label = [&](const char* name, std::string text) {
            auto* l = world.CreateObject(name, root)->AddComponent<engine::UiLabel>();
            l->SetText(std::move(text));
            return l;
        };
        // The label's initial text is its template. Only #price is replaced, so the sprite tag
        // stays in front: a price of 100 reads "<sprite name=coin> 100".
        button->priceText = label("Price", "<sprite name=coin> #price");
        button->purchaseCountText = label("Count", "");
        button->warningRoot = world.CreateObject("Warning", root);
        // The choice has to be made at compile time. AddShooter is given a level label and the
        // other types a bonus label, and a plain if would need both members to exist in each type.
        if constexpr (std::is_same_v<T, ShooterUpgradeButton_AddShooter>)
            button->minShooterLevelText = label("Level", "Level #level");
        else
            button->bonusText = label("Bonus", "+#bonus");
        return button;
    }

    // Turns a braced list into a price table. Values are 64-bit because summed prices can pass the
    // range of int.
    static KeyValueDict<int, int64_t> Prices(std::initializer_list<std::pair<int, int64_t>> pairs) {
        KeyValueDict<int, int64_t> d;
        for (auto [k, v] : pairs) d.Add(k, v);
        return d;
    }
    // The same for the bonus and level tables, whose values are plain int.
    static KeyValueDict<int, int> Table(std::initializer_list<std::pair<int, int>> pairs) {
        KeyValueDict<int, int> d;
        for (auto [k, v] : pairs) d.Add(k, v);
        return d;
    }

    std::shared_ptr<shootertest::FakeAds> ads;
};

// GetPrice(n) adds up the entries for indexes 0 to n, each taken from the nearest key. With keys 0
// and 5, indexes 0 to 2 cost 100 and indexes 3 to 5 cost 300, so GetPrice(3) is 3 * 100 + 300 =
// 600 and GetPrice(5) is 1200. An index of -1 has nothing to sum and gives 0, and INT_MAX is
// expected to give 0 too.
TEST_F(UpgradeTest, PriceSumsTheNearestStepOfEveryPurchaseIndex) {
    auto* button = MakeButton<ShooterUpgradeButton_AttackSpeed>("p", Prices({{0, 100}, {5, 300}}));
    struct Case {
        int count;
        int64_t price;
    };
    for (Case c : {Case{0, 100}, Case{1, 200}, Case{2, 300}, Case{3, 600}, Case{5, 1200}, Case{-1, 0},
                   Case{INT_MAX, 0}})
        EXPECT_EQ(button->GetPrice(c.count), c.price) << c.count;
    button->priceDict = Prices({{0, 50}});
    // With a single key each index adds the same 50, so the nth purchase costs 50 * n.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(button->GetPrice(n - 1), 50 * n);
    // One step alone is too large for a signed 32-bit int, so the lookup, the sum and the result
    // all have to stay 64-bit.
    button->priceDict = Prices({{0, 3'000'000'000LL}});
    EXPECT_EQ(button->GetPrice(2), 9'000'000'000LL);
}

TEST_F(UpgradeTest, EmptyPriceTableMakesEveryPurchaseFree) {
    // With no entries the price is 0, and the label shows the word FREE in place of the number,
    // both before and after a purchase.
    auto* button = MakeButton<ShooterUpgradeButton_AttackSpeed>("upgrade_firerate", {});
    button->Build();
    EXPECT_EQ(button->priceText->Text(), "<sprite name=coin> FREE");
    button->purchaseButton->Click();
    EXPECT_EQ(button->GetPurchasedCount(), 1);
    EXPECT_EQ(button->priceText->Text(), "<sprite name=coin> FREE");
}

TEST_F(UpgradeTest, BeforeTheFirstBuildTheTextsShowTheSavedValuesNotTheirTemplates) {
    // Levels are stored from 0 and shown from 1, so a saved 2 reads "Level 3".
    Save().LastShooterLevel = 2;
    // Upgrade purchases are kept under stage index -1, where the other tests look for them too.
    // The counts are written before the buttons exist, so the labels can only get them from the
    // save.
    Save().GetStageInfo(-1).GetShooterButtonInfo("upgrade_shooter").purchaseCount = 4;
    Save().GetStageInfo(-1).GetShooterButtonInfo("upgrade_firerate").purchaseCount = 3;
    Save().GetStageInfo(-1).GetShooterButtonInfo("upgrade_collectorLevel").purchaseCount = 5;
    auto* shooter = MakeButton<ShooterUpgradeButton_AddShooter>("upgrade_shooter", Prices({{0, 100}}));
    auto* rate = MakeButton<ShooterUpgradeButton_AttackSpeed>("upgrade_firerate", Prices({{0, 1500}}));
    rate->bonusPercentDict = Table({{0, 10}});
    auto* collector = MakeButton<ShooterUpgradeButton_CollectorLevel>("upgrade_collectorLevel", Prices({}));
    world.Step(1.0 / 60);  // the first drawn frame: no stage has built the buttons yet
    struct Case {
        const char* what;
        engine::UiLabel* label;
        const char* shown;
    };
    // The first pass reads the labels before any Build, then builds all three buttons; the second
    // expects the same texts. Four shooters bought make the next price 5 * 100 = 500. Three
    // fire-rate purchases give a bonus of 3 * 10 = 30 and a next price of 4 * 1500 = 6000,
    // shortened to 6K.
    for (bool built : {false, true}) {
        SCOPED_TRACE(built ? "built" : "before the build");
        for (Case c : {Case{"level sold", shooter->minShooterLevelText.Get(), "Level 3"},
                       Case{"shooter price", shooter->priceText.Get(), "<sprite name=coin> 500"},
                       Case{"shooter count", shooter->purchaseCountText.Get(), "4"},
                       Case{"fire-rate bonus", rate->bonusText.Get(), "+30"},
                       Case{"fire-rate price", rate->priceText.Get(), "<sprite name=coin> 6K"},
                       Case{"collector bonus", collector->bonusText.Get(), "+5"},
                       Case{"collector price", collector->priceText.Get(), "<sprite name=coin> FREE"}})
            EXPECT_EQ(c.label->Text(), c.shown) << c.what;
        for (ShooterUpgradeButton* b : std::initializer_list<ShooterUpgradeButton*>{shooter, rate, collector})
            b->Build();
    }
}

TEST_F(UpgradeTest, CoinPurchaseTakesThePriceCountsAndSaves) {
    auto* button = MakeButton<ShooterUpgradeButton_AttackSpeed>("upgrade_firerate", Prices({{0, 100}}));
    button->bonusPercentDict = Table({{0, 10}});
    int clicked = 0;
    KivCore::RBuss::OnEvent<ShooterUpgradeButton::UpgradeButtonClickedREvent>()
        .TakeUntilDestroy(*managers)
        .Subscribe([&](const ShooterUpgradeButton::UpgradeButtonClickedREvent& e) {
            ++clicked;
            EXPECT_EQ(e.Upgrade->GetID(), "upgrade_firerate");
        });
    // Enough for two purchases: 350 - 100 = 250, then 250 - 200 = 50. The third would cost 300,
    // which is why the mark goes out at the end.
    SetCoins(350);
    // This is the number that the purchase event sends as level. It has nothing to do with the
    // purchase count, so both events below are identical.
    Save().CompletedStageCount = 5;
    button->Build();
    EXPECT_EQ(button->priceText->Text(), "<sprite name=coin> 100");
    // Despite its name, warningRoot is the mark that shows while a purchase is possible.
    EXPECT_TRUE(button->warningRoot->ActiveSelf());
    button->purchaseButton->Click();
    EXPECT_EQ(Coins(), 250);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(button->purchaseCountText->Text(), "1");
    EXPECT_EQ(button->priceText->Text(), "<sprite name=coin> 200");
    EXPECT_EQ(button->bonusText->Text(), "+10");
    button->purchaseButton->Click();
    EXPECT_EQ(Coins(), 50);
    // A coin purchase adds no_rw=true to the event; one paid for with an ad leaves it out.
    EXPECT_EQ(ads->pubEvents, std::vector<std::string>(2, "upgrade_firerate level=5 no_rw=true"));
    EXPECT_FALSE(button->warningRoot->ActiveSelf());
    EXPECT_EQ(Reread().GetStageInfo(-1).GetShooterButtonInfo("upgrade_firerate").purchaseCount, 2);
}

TEST_F(UpgradeTest, AttackSpeedShareSumsTheTableAndComesBackAtLoad) {
    auto* button = MakeButton<ShooterUpgradeButton_AttackSpeed>("upgrade_firerate", {});
    // Index 2 is nearer to key 3 than to key 0, so the smaller step of 5 begins there. The bonus
    // for four purchases sums indexes 0 to 3, whereas GetPrice(4) would include index 4 as well.
    button->bonusPercentDict = Table({{0, 10}, {3, 5}});
    EXPECT_EQ(button->GetTotalBonusPercent(4), 30);  // 10 + 10 + 5 + 5
    button->Build();
    for (int i = 0; i < 4; ++i) button->purchaseButton->Click();
    // Four purchases made one by one must come to the same 30 as the sum over the table, with no
    // step added twice.
    EXPECT_EQ(button->Last(), 30);
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::AttackSpeed), 30);
    EXPECT_EQ(button->bonusText->Text(), "+30");

    // A new game session: the bonus table starts empty and the button re-adds its share.
    ShooterStatic::BonusDict.clear();
    Reread();
    // A new component with the same id finds the four purchases in the save, and its first Build
    // puts the whole 30 back into the emptied bonus table.
    auto* again = MakeButton<ShooterUpgradeButton_AttackSpeed>("upgrade_firerate", {});
    again->bonusPercentDict = Table({{0, 10}, {3, 5}});
    again->Build();
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::AttackSpeed), 30);
    again->Build();  // a stage change: nothing more is added
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::AttackSpeed), 30);
}

TEST_F(UpgradeTest, CollectorPurchaseAddsOneCollectorLevel) {
    auto* button = MakeButton<ShooterUpgradeButton_CollectorLevel>("upgrade_collectorLevel", {});
    button->Build();
    // Compared with its value before the click, because the counter is static and need not start
    // at 0.
    int before = BallCollectorController::TotalCollectorUpgrades;
    button->purchaseButton->Click();
    EXPECT_EQ(ShooterStatic::GetBonus(BonusTypes::CollectorLevel), 1);
    EXPECT_EQ(BallCollectorController::TotalCollectorUpgrades, before + 1);
    EXPECT_EQ(button->bonusText->Text(), "+1");
}

TEST_F(UpgradeTest, BuyingShootersRaisesTheLevelSoldOneStepWhenNoOtherOfThatLevelStands) {
    // Eight inventory slots leave room for every purchase made here, so none is refused for lack
    // of space.
    MakeGrid(8, 0);
    auto* button = MakeButton<ShooterUpgradeButton_AddShooter>("upgrade_shooter", {});
    // From count 6 on, key 10 is the nearest and the table asks for level 1. The button holds the
    // rise back while another shooter of the current level stands.
    button->shooterLevelDict = Table({{0, 0}, {10, 1}});
    button->Build();
    // Build also registers this button as the shared purchase button.
    EXPECT_EQ(ShooterStatic::PurchaseButton.Get(), button);
    EXPECT_EQ(button->minShooterLevelText->Text(), "Level 1");
    for (int i = 0; i < 5; ++i) button->purchaseButton->Click();  // counts 1..5 are nearer to key 0
    EXPECT_EQ(button->CurrentShooterLevel, 0);
    // Leave one level-0 shooter standing, so the 6th purchase makes it two.
    for (int i = 1; i < 5; ++i) Inventory(i)->PlacedShooter->Dispose();
    // Dispose takes full effect when the destroyed objects are flushed. Without this the next
    // purchase could still find the old shooters standing.
    world.FlushDestroyed();
    button->purchaseButton->Click();  // count 6: still two level-0 shooters after it
    EXPECT_EQ(button->CurrentShooterLevel, 0);
    Inventory(0)->PlacedShooter->Dispose();
    world.FlushDestroyed();
    Inventory(1)->PlacedShooter->Dispose();
    world.FlushDestroyed();
    button->purchaseButton->Click();  // count 7, alone of its level: the level sold rises
    EXPECT_EQ(button->CurrentShooterLevel, 1);
    // The stored level is 1 and the label counts from 1, hence "Level 2".
    EXPECT_EQ(button->minShooterLevelText->Text(), "Level 2");
    EXPECT_EQ(LastNotice(), "Shooters Upgraded");
    EXPECT_EQ(Reread().LastShooterLevel, 1);
    // The seventh shooter was the last one of level 0, so after the rise no slot may hold a
    // shooter below level 1.
    for (auto& slot : ShooterStatic::AllSlotList) {
        if (slot->PlacedShooter) {
            EXPECT_GE(slot->PlacedShooter->Level, 1);
        }
    }
}

TEST_F(UpgradeTest, ShortOfCoinsTheAdFaceGrantsThePurchaseForFree) {
    auto* button = MakeButton<ShooterUpgradeButton_AttackSpeed>("upgrade_firerate", Prices({{0, 500}}));
    int mainEvents = 0, rewardEvents = 0;
    button->onMainEvent.push_back([&] { ++mainEvents; });
    button->onRewardEvent.push_back([&] { ++rewardEvents; });
    // Ten coins against a price of 500, so Build must show the ad face instead of the coin face.
    SetCoins(10);
    button->Build();
    EXPECT_TRUE(button->rwButton->Owner().ActiveSelf());
    EXPECT_FALSE(button->purchaseButton->Owner().ActiveSelf());
    EXPECT_FALSE(button->rwButton->Click());  // clickable only a second after it shows
    world.StepSeconds(1.1);
    EXPECT_GE(rewardEvents, 2);  // every check, not only the change of face

    ads->grant = false;
    // The click itself is accepted and returns true, but the ad gives no reward. No purchase is
    // counted and the player gets a notice.
    EXPECT_TRUE(button->rwButton->Click());
    EXPECT_EQ(button->GetPurchasedCount(), 0);
    EXPECT_EQ(LastNotice(), "Can't purchase");
    ads->grant = true;
    button->rwButton->Click();
    EXPECT_EQ(button->GetPurchasedCount(), 1);
    EXPECT_EQ(Coins(), 10);
    // Both attempts asked for an ad under the placement "RW_Upgrade_" plus the button's id, the
    // refused one included. Only the granted one sent a purchase event.
    EXPECT_EQ(ads->placements,
              (std::vector<std::string>{"RW_Upgrade_upgrade_firerate", "RW_Upgrade_upgrade_firerate"}));
    // A rewarded upgrade sends the level only.
    EXPECT_EQ(ads->pubEvents, std::vector<std::string>{"upgrade_firerate level=0"});

    // One purchase is already counted, so the next price is 1000, which 5000 covers.
    SetCoins(5000);
    world.StepSeconds(0.6);  // the periodic refresh turns the coin face back
    EXPECT_FALSE(button->rwButton->Owner().ActiveSelf());
    EXPECT_TRUE(button->purchaseButton->Owner().ActiveSelf());
    EXPECT_GE(mainEvents, 1);
}

TEST_F(UpgradeTest, BuyShooterWithNoFreeSlotWarnsWithoutAnAd) {
    // One slot, filled at once, so there is no place for a new shooter.
    MakeGrid(1, 0);
    PlaceNew(Inventory(0), 0);
    auto* button = MakeButton<ShooterUpgradeButton_AddShooter>("upgrade_shooter", Prices({{0, 10}}));
    SetCoins(1000);
    button->Build();
    EXPECT_FALSE(button->CanPurchase());  // enough coins, but nowhere to put it
    // The face follows the coins and not the free slots. With 1000 coins the coin face stays, and
    // its click ends in a notice without asking for an ad.
    EXPECT_TRUE(button->purchaseButton->Owner().ActiveSelf());
    button->purchaseButton->Click();
    EXPECT_EQ(LastNotice(), "Can't purchase");
    EXPECT_EQ(Coins(), 1000);
    EXPECT_TRUE(ads->placements.empty());
}

TEST_F(UpgradeTest, AWarningShowsOverTheInterfaceJustAboveThePressAndInsideTheView) {
    engine::SceneObject* cam = world.CreateObject("Camera");
    cam->GetTransform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    auto* panel = world.CreateObject("Panel")->AddComponent<engine::UiCanvas>();
    panel->sortOrder = 90;  // the upgrade panel's
    MakeGrid(1, 0);
    // The only slot is taken, so each click below is refused and brings up the notice under test.
    PlaceNew(Inventory(0), 0);
    auto* button = MakeButton<ShooterUpgradeButton_AddShooter>("upgrade_shooter", Prices({{0, 10}}));
    button->Build();
    engine::Rect view = camera->ViewRect();
    engine::Vec2 screen = camera->ScreenSize();
    struct Case {
        const char* where;
        engine::Vec2 pointer;  // screen pixels
    };
    // The two edge cases press 2 pixels from the side of the screen. A notice centred on the
    // pointer would run out of view there, so it has to be shifted inwards.
    for (Case c : {Case{"middle", screen * 0.5f}, Case{"right edge", {screen.x - 2, screen.y * 0.9f}},
                   Case{"left edge", {2, screen.y * 0.9f}}}) {
        SCOPED_TRACE(c.where);
        // Click carries no position. The pointer is moved and a frame stepped first, so the notice
        // can take the press position from Input.
        world.Get<engine::Input>().InjectPointerMove(c.pointer);
        world.Step(1.0 / 60);
        size_t before = shootertest::Notices().size();
        button->purchaseButton->Click();
        // Exactly one new notice must appear, so the last in the list is the one this click made.
        ASSERT_EQ(shootertest::Notices().size(), before + 1);
        DamageNumber* notice = shootertest::Notices().back().Get();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->leftText, "Can't purchase");
        engine::TextRenderer* text = notice->text.Get();
        ASSERT_NE(text, nullptr);
        std::vector<engine::Renderer*> order = world.Get<engine::RenderSystem>().CollectSorted();
        // Gives a renderer's place in the sorted drawing order; a later place is drawn on top.
        auto at = [&](engine::Renderer* r) {
            return std::find(order.begin(), order.end(), r) - order.begin();
        };
        EXPECT_GT(at(text), at(panel)) << "drawn over the panel that was pressed";
        // The notice is placed in the world and the pointer in pixels, so the pointer is projected
        // before the two are compared.
        engine::Vec3 pointer = camera->ScreenToWorldOnPlane(c.pointer);
        engine::Vec3 pos = notice->GetTransform().Position();
        EXPECT_GT(pos.y, pointer.y) << "above the finger";
        EXPECT_LT(pos.y, pointer.y + 1.0f) << "near the press";
        EXPECT_LT(std::fabs(pos.x - pointer.x), view.width * 0.5f);
        // The whole text inside the view: about a third of an em per letter each side.
        float half = text->fontSize * 0.3f * static_cast<float>(notice->leftText.size());
        // "Can't purchase" has 14 characters, so half its width is estimated at 0.3 * 14 = 4.2
        // times the font size. The centre has to keep that distance from both sides of the view.
        EXPECT_GE(pos.x - half, view.x);
        EXPECT_LE(pos.x + half, view.x + view.width);
    }
}

TEST_F(UpgradeTest, LockedInteractionIgnoresClicksAndLooksLocked) {
    auto* button = MakeButton<ShooterUpgradeButton_AttackSpeed>("upgrade_firerate", {});
    button->Build();
    // The argument means locked: true disables interaction and false, further down, allows it
    // again.
    ShooterStatic::SetInteraction(true);
    button->purchaseButton->Click();
    EXPECT_EQ(button->GetPurchasedCount(), 0);
    // Affordable (free) yet locked: greyed, and no mark inviting a tap.
    EXPECT_FALSE(button->purchaseButton->Interactable());
    EXPECT_FALSE(button->warningRoot->ActiveSelf());
    // A refresh that looked at the price alone would enable the button again, because it is free.
    world.StepSeconds(0.6);  // the periodic refresh keeps it so
    EXPECT_FALSE(button->purchaseButton->Interactable());
    EXPECT_FALSE(button->warningRoot->ActiveSelf());
    ShooterStatic::SetInteraction(false);
    // Unlocking makes the button interactable at once, while the mark is checked only after a
    // periodic refresh has had time to run.
    EXPECT_TRUE(button->purchaseButton->Interactable());
    world.StepSeconds(0.6);
    EXPECT_TRUE(button->warningRoot->ActiveSelf());
    button->purchaseButton->Click();
    EXPECT_EQ(button->GetPurchasedCount(), 1);
}

TEST_F(UpgradeTest, PurchasesAfterARecordResetGoIntoTheNewRecord) {
    auto* button = MakeButton<ShooterUpgradeButton_AttackSpeed>("upgrade_firerate", {});
    button->Build();
    button->purchaseButton->Click();
    // Replaces the record while the button is alive. The button has to look its count up again
    // each time; one that held on to the old record would still report 1 and save the next
    // purchase where nobody reads it.
    KivCore::KSaver::ResetSave<ShooterSave>();
    EXPECT_EQ(button->GetPurchasedCount(), 0);
    button->purchaseButton->Click();
    // One and not two: the purchase made before the reset is gone.
    EXPECT_EQ(Reread().GetStageInfo(-1).GetShooterButtonInfo("upgrade_firerate").purchaseCount, 1);
}

TEST_F(UpgradeTest, PanelBuildsItsButtonsAndNamesTheCollectorRoot) {
    engine::SceneObject* panelObject = world.CreateObject("Panel");
    auto* panel = panelObject->AddComponent<ShooterPanel>();
    // The panel can be reached through Instance as soon as the component is added, before Build.
    EXPECT_EQ(ShooterPanel::Instance.Get(), panel);
    auto* a = MakeButton<ShooterUpgradeButton_AddShooter>("upgrade_shooter", {});
    auto* b = MakeButton<ShooterUpgradeButton_AttackSpeed>("upgrade_firerate", {});
    auto* c = MakeButton<ShooterUpgradeButton_CollectorLevel>("upgrade_collectorLevel", {});
    // The list is filled before panel->Build(), which builds each button in it; the buttons' own
    // Build is not called here.
    panel->shooterButtonList = {a, b, c};
    panel->Build();
    EXPECT_TRUE(a->IsBuilt() && b->IsBuilt() && c->IsBuilt());
    // The collector button is the last of three, so the panel must have picked it out from the
    // others and not just taken the first.
    EXPECT_EQ(panel->GetCollectorRoot(), &c->Owner());
}

}  // namespace
