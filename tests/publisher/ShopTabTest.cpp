/*
 * Builds a three-tab shop in a fresh world and checks which page is shown and which tab announces
 * its click on the static event bus. The fixture wires each tab to its own button, marker and
 * page, and records announced tabs in clicked; the tests press the buttons directly and read the
 * pages back. Page switching works only after the controller's first frame, so tests that need it
 * step the world once first. The last test stands apart: it checks that a second analytics
 * controller gives way to the first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/events/RBuss.h"
#include "engine/scene/World.h"
#include "publisher/monetization/CoreAnalyticsController.h"
#include "publisher/monetization/PopupShopTab.h"
#include "publisher/monetization/PopupShopTabClickedREvent.h"
#include "publisher/monetization/PopupTabController.h"

using namespace KivExtras::MonetizationSystems;
using engine::SceneObject;

namespace {

class ShopTabTest : public ::testing::Test {
protected:
    ShopTabTest() {
        world.BeginConstruction();
        SceneObject* root = world.CreateObject("Shop");
        controller = root->AddComponent<PopupTabController>();
        for (int i = 0; i < 3; ++i) {
            SceneObject* o = world.CreateObject("Tab" + std::to_string(i), root);
            auto* tab = o->AddComponent<PopupShopTab>();
            tab->tabButton = o->AddComponent<engine::UiButton>();
            tab->activeRoot = world.CreateObject("Active", o);
            tab->pageRoot = world.CreateObject("Page" + std::to_string(i), root);
            tabs.push_back(tab);
            controller->popupShopTabsList.push_back(tab);
        }
        world.EndConstruction();
        KivCore::RBuss::OnEvent<PopupShopTabClickedREvent>().Subscribe(
            [this](const PopupShopTabClickedREvent& e) { clicked.push_back(e.Tab.Get()); });
    }
    // The subscription captures this while the bus is static, so it must go before the fixture
    // does; a later publish would otherwise write into a destroyed vector.
    ~ShopTabTest() override { KivCore::RBuss::ClearSubs(); }

    std::vector<bool> PagesShown() const {
        std::vector<bool> shown;
        for (auto* tab : tabs) {
            // Marker and page must agree on each read, which is why returning the page state alone
            // is enough.
            EXPECT_EQ(tab->pageRoot->ActiveSelf(), tab->activeRoot->ActiveSelf());
            shown.push_back(tab->pageRoot->ActiveSelf());
        }
        return shown;
    }

    engine::World world;
    PopupTabController* controller = nullptr;
    std::vector<PopupShopTab*> tabs;
    std::vector<PopupShopTab*> clicked;
};

}  // namespace

TEST_F(ShopTabTest, FirstTabIsOpenAfterTheFirstFrame) {
    world.Step(1.0 / 60);
    EXPECT_EQ(PagesShown(), (std::vector<bool>{true, false, false}));
}

TEST_F(ShopTabTest, ClickShowsOnlyTheClickedPageAndAnnouncesIt) {
    world.Step(1.0 / 60);
    tabs[2]->TabButton()->Click();
    EXPECT_EQ(PagesShown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(clicked, (std::vector<PopupShopTab*>{tabs[2]}));

    // The open tab closes and opens again: its page stays.
    tabs[2]->TabButton()->Click();
    EXPECT_EQ(PagesShown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(clicked.size(), 2u);
}

TEST_F(ShopTabTest, TabWithoutControllerOnlyAnnouncesItself) {
    tabs[1]->TabButton()->Click();  // before the controller's first frame
    EXPECT_EQ(clicked, (std::vector<PopupShopTab*>{tabs[1]}));
    // A working controller would have closed page 0 when tab 1 was clicked, so this shows that no
    // switching took place.
    EXPECT_TRUE(tabs[0]->pageRoot->ActiveSelf());
}

TEST(CoreAnalyticsControllerTest, LaterControllerRemovesItself) {
    engine::Scenes::Register("AnalyticsControllerNext", [](engine::World&) {});
    engine::World world;
    auto* first = world.CreateObject("Analytics")->AddComponent<CoreAnalyticsController>();
    world.LoadScene("AnalyticsControllerNext");
    ASSERT_EQ(CoreAnalyticsController::Instance.Get(), first);

    // Held as a Ref because the step below destroys the object: the Ref then tests false, where a
    // raw pointer would dangle.
    engine::Ref<SceneObject> second = world.CreateObject("Analytics2");
    second->AddComponent<CoreAnalyticsController>();
    EXPECT_FALSE(second->ActiveSelf());
    world.Step(1.0 / 60);
    EXPECT_FALSE(second);
    EXPECT_EQ(CoreAnalyticsController::Instance.Get(), first);
}
