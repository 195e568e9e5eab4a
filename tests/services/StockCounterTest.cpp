/*
 * Tests the widgets that show and spend stock: a counter card that follows balance changes, and a
 * buy button priced against either a stock or a reactive counter. Balances, subscriptions and
 * saved records live in process-wide statics, so the fixture clears them before and after each
 * test. Tests assemble widgets by hand in the fixture's world, change a balance through
 * StockStatic and read back text, scale or interactable state. Cards are stepped once before their
 * text is checked, while buttons are ready as soon as Build returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "core/util/NumberHelper.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLabel.h"
#include "services/stock/StockButton.h"
#include "services/stock/StockCounterCard.h"
#include "services/stock/StockStatic.h"
#include "tests/support/TempDataDir.h"

using namespace KivExtras;

namespace {

class StockCounterTest : public ::testing::Test {
protected:
    StockCounterTest() {
        KivCore::KSaver::Clear();
        KivCore::RBuss::ClearSubs();
        StockStatic::ResetProcessStateForTests();
    }
    ~StockCounterTest() override {
        // This body runs before the members are destroyed, so the subscriptions are dropped while
        // the world and its cards still exist.
        KivCore::RBuss::ClearSubs();
        StockStatic::ResetProcessStateForTests();
        KivCore::KSaver::Clear();
    }

    StockCounterCard* MakeCard(StockTypes stock, bool convertToDigit = false) {
        // Construction is held open while the fields are filled. The icon already has its sprite
        // when this helper returns, which needs the stock type, image and catalog to be in place
        // first.
        world.BeginConstruction();
        auto* object = world.CreateObject("Card");
        auto* card = object->AddComponent<StockCounterCard>();
        card->stockType = stock;
        card->convertToDigit = convertToDigit;
        card->scaleRoot = object;
        card->counterTextField = world.CreateObject("Text", object)->AddComponent<engine::UiLabel>();
        card->stockImage = world.CreateObject("Icon", object)->AddComponent<engine::UiImage>();
        // The card keeps a pointer to the fixture's catalog, which is declared before world and so
        // outlives the cards.
        card->stockSpriteCatalog = &catalog;
        world.EndConstruction();
        return card;
    }

    // Needs no construction bracket, since the button gets its price and callbacks later, through
    // Build.
    StockButton* MakeButton() {
        auto* object = world.CreateObject("Buy");
        auto* stockButton = object->AddComponent<StockButton>();
        stockButton->button = object->AddComponent<engine::UiButton>();
        stockButton->priceText = world.CreateObject("Price", object)->AddComponent<engine::UiLabel>();
        return stockButton;
    }

    testsupport::TempDataDir dir;
    StockSpriteCatalog catalog;
    engine::World world;
};

}  // namespace

TEST_F(StockCounterTest, CardShowsTheRoundedBalanceFromItsFirstFrameAndOnEveryChange) {
    // Filled before a card is made, because the sprite is looked up during construction.
    catalog.spriteList = {"Stock_Coin", "Stock_Gem"};
    StockStatic::SetStock(StockTypes::Gem, 234.6f);
    auto* plain = MakeCard(StockTypes::Gem);
    auto* digits = MakeCard(StockTypes::Gem, true);
    EXPECT_EQ(plain->stockImage->sprite, "Stock_Gem");
    world.Step(1.0 / 60);
    EXPECT_EQ(plain->CounterTextField()->Text(), "235");
    EXPECT_EQ(digits->CounterTextField()->Text(),
              KivCore::NumberHelper::ToAbbreviate(KivCore::Decimal(235), false));

    // 234.6 + 12000 = 12234.6, shown as 12235 or 12.2K. The text follows with no world step in
    // between, so it is set by the change event itself.
    StockStatic::IncreaseStock(StockTypes::Gem, 12000);
    EXPECT_EQ(plain->CounterTextField()->Text(), "12235");
    EXPECT_EQ(digits->CounterTextField()->Text(), "12.2K");
    StockStatic::IncreaseStock(StockTypes::Coin, 5);
    EXPECT_EQ(plain->CounterTextField()->Text(), "12235") << "other stocks leave it alone";
}

TEST_F(StockCounterTest, QuickChangesCompleteThePreviousPunchSoTheCardSettlesAtOne) {
    auto* card = MakeCard(StockTypes::Coin);
    world.Step(1.0 / 60);
    StockStatic::IncreaseStock(StockTypes::Coin, 1);
    world.StepFrames(5);
    EXPECT_NE(card->GetTransform().LocalScale(), engine::Vec3(1, 1, 1)) << "mid-punch";
    // The second change must first finish the running punch. If it started from the stretched
    // scale, the card could settle at a size other than one.
    StockStatic::IncreaseStock(StockTypes::Coin, 1);
    EXPECT_EQ(card->GetTransform().LocalScale(), engine::Vec3(1, 1, 1)) << "the first punch completed";
    // Long enough for the second punch to run out as well.
    world.StepSeconds(0.5);
    EXPECT_EQ(card->GetTransform().LocalScale(), engine::Vec3(1, 1, 1));
}

TEST_F(StockCounterTest, DestroyedOrDisposedCardHearsNothing) {
    auto* kept = MakeCard(StockTypes::Coin);
    auto* gone = MakeCard(StockTypes::Coin);
    world.Step(1.0 / 60);
    // Dispose only stops the card listening; its label still exists and can be read below.
    kept->Dispose();
    world.Destroy(&gone->Owner());
    // Completes the destruction of the other card, so the increase of 7 would hit a freed object
    // if its subscription were still there.
    world.Step(1.0 / 60);
    StockStatic::IncreaseStock(StockTypes::Coin, 7);
    EXPECT_EQ(kept->CounterTextField()->Text(), "0");
}

TEST_F(StockCounterTest, PricedButtonFollowsTheBalance) {
    struct Case {
        const char* name;
        int price;
        float balance;
        bool disableSpend;
        bool interactable;
        float balanceAfterClick;
        const char* text;
    };
    // Price 0 reads "Free". 99 against 100 blocks the click, and 200 - 150 leaves 50. With
    // disableSpend a balance of 10 does not block a price of 100, and the click takes nothing.
    const Case cases[] = {
        {"free", 0, 0, false, true, 0, "Free"},
        {"short by one", 100, 99, false, false, 99, "100<sprite name=\"coin\">"},
        {"affordable", 150, 200, false, true, 50, "150<sprite name=\"coin\">"},
        {"never spends", 100, 10, true, true, 10, "100<sprite name=\"coin\">"},
    };
    for (const auto& c : cases) {
        StockStatic::SetStock(StockTypes::Coin, c.balance);
        auto* stockButton = MakeButton();
        stockButton->disableSpend = c.disableSpend;
        int clicked = 0;
        StockButtonInfo info;
        info.onClickedAction = [&] { ++clicked; };
        info.price = c.price;
        stockButton->Build(info);
        EXPECT_EQ(stockButton->priceText->Text(), c.text) << c.name;
        EXPECT_EQ(stockButton->Button()->Interactable(), c.interactable) << c.name;
        // Click reports whether the click was accepted, so it is false for a button that is not
        // interactable.
        EXPECT_EQ(stockButton->Button()->Click(), c.interactable) << c.name;
        EXPECT_FLOAT_EQ(StockStatic::GetStock(StockTypes::Coin), c.balanceAfterClick) << c.name;
        EXPECT_EQ(clicked, c.interactable ? 1 : 0) << c.name;
        // The handler refers to this round's clicked, so the button must not take part in the next
        // round.
        world.Destroy(&stockButton->Owner());
    }
}

TEST_F(StockCounterTest, ButtonBecomesInteractableWhenTheBalanceRises) {
    StockStatic::SetStock(StockTypes::Coin, 99);
    auto* stockButton = MakeButton();
    int updates = 0;
    bool condition = true;
    StockButtonInfo info;
    info.onButtonUpdatedAction = [&] { ++updates; };
    info.canPurchaseConditionFunc = [&] { return condition; };
    info.price = 100;
    stockButton->Build(info);
    EXPECT_FALSE(stockButton->Button()->Interactable());
    // 99 + 1 just reaches the price of 100, and the button rechecks itself without being called.
    StockStatic::IncreaseStock(StockTypes::Coin, 1);
    EXPECT_TRUE(stockButton->Button()->Interactable());
    condition = false;
    // A price of 50 is covered by the balance of 100, so only the condition can keep the button
    // off.
    stockButton->UpdatePrice(50);
    EXPECT_FALSE(stockButton->Button()->Interactable()) << "the extra condition has the last word";
    // One update each from Build, the balance change and UpdatePrice.
    EXPECT_EQ(updates, 3);
}

TEST_F(StockCounterTest, ReactiveCounterButtonPricesInDollarsAndLowersTheCounter) {
    ReactiveInt tickets(7);
    auto* stockButton = MakeButton();
    RPButtonInfo info;
    info.rp = &tickets;
    info.price = 5;
    stockButton->Build(info);
    EXPECT_EQ(stockButton->priceText->Text(), "5$");
    // The click takes the price from the counter: 7 - 5 = 2, which is too little for a second
    // purchase.
    EXPECT_TRUE(stockButton->Button()->Click());
    EXPECT_EQ(tickets.Value(), 2);
    EXPECT_FALSE(stockButton->Button()->Interactable()) << "the counter's change rechecks it";
    // A counter equal to the price is enough.
    tickets.SetValue(5);
    EXPECT_TRUE(stockButton->Button()->Interactable());
}
