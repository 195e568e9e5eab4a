/*
 * Follows a popup view from the data that names its template through opening, refreshing and
 * closing, after which it is either destroyed or shrunk and kept. The fixture registers three
 * templates once and gives each test a data record, a world and a trace vector. The recording view
 * and the watched callbacks write into that vector, so the order of calls can be compared as one
 * list. The last two tests need no fixture: one parses popup data from JSON, the other checks the
 * file of a global save record.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/save/KSaver.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "services/popups/PopupDisplay.h"
#include "services/popups/PopupSaveGlobal.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"

using namespace KivExtras;

namespace {

// Records what a view goes through, in order.
class RecordingPopup : public PopupDisplay {
public:
    // While this is null, clears go unrecorded.
    std::vector<std::string>* trace = nullptr;
    void ClearPopup() override {
        if (trace) trace->push_back("clear");
    }
};

// Trace of the running fixture. The templates are registered only once, so their builders read
// this pointer at each build instead of keeping the vector of the first fixture.
std::vector<std::string>* gTrace = nullptr;

void RegisterTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Templates::Register("Test Popup", [](engine::World& w, engine::SceneObject* parent) {
        auto* root = w.CreateObject("Test Popup", parent);
        auto* view = root->AddComponent<RecordingPopup>();
        view->trace = gTrace;
        view->closeButton = w.CreateObject("Close", root)->AddComponent<engine::UiButton>();
        return root;
    });
    engine::Templates::Register("Test Popup Bare", [](engine::World& w, engine::SceneObject* parent) {
        auto* root = w.CreateObject("Test Popup Bare", parent);
        // No closeButton is set here, which gives the tests a view that must work without one.
        root->AddComponent<PopupDisplay>();
        return root;
    });
    engine::Templates::Register("Test Not A Popup", [](engine::World& w, engine::SceneObject* parent) {
        return w.CreateObject("Test Not A Popup", parent);
    });
}

class PopupTest : public ::testing::Test {
protected:
    PopupTest() {
        gTrace = &trace;
        RegisterTemplates();
        data.popupID = "test";
        data.popupTemplate = "Test Popup";
    }
    // Runs before the members go, so the global never points at a destroyed vector.
    ~PopupTest() override { gTrace = nullptr; }

    // Opens without a parent. Returns null if opening failed or the template's view is not a
    // RecordingPopup, so callers assert on it before using it.
    RecordingPopup* Open(bool hideCloseButton = false) {
        data.hideCloseButton = hideCloseButton;
        auto* view = dynamic_cast<RecordingPopup*>(data.OpenPopup(nullptr));
        if (view) view->trace = &trace;
        return view;
    }
    // Wires the callbacks of a view that has not been opened yet.
    void Watch(RecordingPopup& view) {
        // The list and the single action write different words, so the trace shows which of them
        // ran first.
        view.popupOpenedEvent.push_back([this] { trace.push_back("opened event"); });
        view.PopupOpenedAction = [this] { trace.push_back("opened action"); };
        view.popupClosedEvent.push_back([this] { trace.push_back("closed event"); });
        view.PopupClosedAction = [this] { trace.push_back("closed action"); };
    }

    // The world goes first at teardown: its last disables still write here.
    std::vector<std::string> trace;
    // Opened views keep a pointer to this record, so it too is declared before world and outlives
    // them.
    PopupDataDisplay data;
    engine::World world;
};

}  // namespace

TEST_F(PopupTest, OpeningRunsTheEditorListThenTheActionOnceAndShowsTheCloseButton) {
    // Instantiated directly, because data.OpenPopup returns a view that is already open, too late
    // to attach the opening callbacks.
    auto* clone = world.Instantiate("Test Popup");
    auto* view = clone->GetComponent<RecordingPopup>();
    view->trace = &trace;
    EXPECT_FALSE(view->CloseButton()->Owner().ActiveSelf()) << "hidden at creation";
    Watch(*view);
    view->OpenPopup();
    // The second call must add nothing to the trace.
    view->OpenPopup();
    EXPECT_EQ(trace, (std::vector<std::string>{"opened event", "opened action"}));

    auto* opened = Open();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Data, &data);
    EXPECT_TRUE(opened->IsOpened());
    EXPECT_TRUE(opened->CloseButton()->Owner().ActiveSelf());
    EXPECT_FALSE(Open(true)->CloseButton()->Owner().ActiveSelf());
}

TEST_F(PopupTest, ClickingCloseTwiceClosesAndDestroysOnce) {
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    Watch(*view);
    // A Ref can still be tested once the object is gone, which the raw view pointer does not
    // allow.
    engine::Ref<engine::SceneObject> object(&view->Owner());
    engine::UiButton* button = view->CloseButton();
    EXPECT_TRUE(button->Click());
    // The result of this click is left unchecked; what counts is that the trace shows a single
    // close.
    button->Click();
    view->ClosePopup();
    // Clearing runs on close and again when the destroy disables the object.
    EXPECT_EQ(trace, (std::vector<std::string>{"clear", "closed event", "closed action", "clear"}));
    // Destruction is completed by the step. The world has not stepped before this point, so view
    // and button could still be used above.
    world.Step(1.0 / 60);
    EXPECT_FALSE(object);
}

TEST_F(PopupTest, KeptViewShrinksToNothingAndStaysClosed) {
    auto* view = Open();
    // Has to be set before closing, or the close would destroy the object.
    view->DestroyOnClose = false;
    Watch(*view);
    view->ClosePopup();
    world.Step(1.0 / 60);
    EXPECT_EQ(view->GetTransform().LocalScale(), engine::Vec3(0, 0, 0));
    // The view is hidden by its zero scale alone; its object stays switched on.
    EXPECT_TRUE(view->Owner().ActiveSelf());
    trace.clear();
    view->ClosePopup();
    // A closed view cannot be opened again this way: neither call leaves a trace.
    view->OpenPopup();
    EXPECT_TRUE(trace.empty());
    // Brings the scale back to one, undoing the shrink.
    view->ShowPopup();
    EXPECT_EQ(view->GetTransform().LocalScale(), engine::Vec3(1, 1, 1));
}

TEST_F(PopupTest, RefreshRunsEveryTimeBeforeAndAfterClosing) {
    auto* view = Open();
    view->DestroyOnClose = false;
    int refreshed = 0;
    view->popupRefreshedEvent.push_back([&] { ++refreshed; });
    // The list adds 1 and the action 10, so one refresh is worth 11 and two make 22. A handler
    // that was missed or ran twice would change the sum.
    CombineAction(view->RefreshedAction, std::function<void()>([&] { refreshed += 10; }));
    view->Refresh();
    view->ClosePopup();
    view->Refresh();
    EXPECT_EQ(refreshed, 22);
}

TEST_F(PopupTest, ViewWithoutCloseButtonOpensAndCloses) {
    data.popupTemplate = "Test Popup Bare";
    auto* view = data.OpenPopup(nullptr);
    ASSERT_NE(view, nullptr);
    // This call and the next must get through with no button to act on.
    view->HideCloseButton();
    view->AddCloseButtonClickAction([] {});
    bool closed = false;
    view->PopupClosedAction = [&] { closed = true; };
    view->ClosePopup();
    EXPECT_TRUE(closed);
}

TEST_F(PopupTest, DataThatCannotOpenReturnsNothing) {
    struct Case {
        const char* templateName;
        const char* logged;
    };
    // An empty second field means that no log text is checked for that case.
    for (auto c : {Case{"", ""}, Case{"No Such Popup", ""},
                   Case{"Test Not A Popup",
                        "popup 'test': template 'Test Not A Popup' has no PopupDisplay on its root"}}) {
        // Made anew for each case, so a message from an earlier one cannot satisfy the check.
        testsupport::LogRecorder log;
        data.popupTemplate = c.templateName;
        EXPECT_EQ(data.OpenPopup(nullptr), nullptr) << c.templateName;
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
    // The last case does build an object before finding that it has no view. The step lets its
    // removal finish, and nothing may be left in the scene.
    world.Step(1.0 / 60);
    EXPECT_EQ(world.FindObject("Test Not A Popup"), nullptr);
}

TEST_F(PopupTest, ThrowingClosedHandlerLeavesTheViewClosedButInPlace) {
    auto* view = Open();
    view->PopupClosedAction = [] { throw std::runtime_error("handler failed"); };
    // The handler's exception reaches the caller of ClosePopup.
    EXPECT_THROW(view->ClosePopup(), std::runtime_error);
    // The view counts as closed in spite of the throw, but the destruction that normally follows a
    // close is not carried out, so the object is still found after a step.
    EXPECT_TRUE(view->IsClosed());
    world.Step(1.0 / 60);
    EXPECT_NE(world.FindObject("Test Popup"), nullptr);
}

TEST_F(PopupTest, OpensUnderTheGivenParent) {
    auto* parent = world.CreateObject("Canvas");
    auto* view = data.OpenPopup(parent);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Owner().Parent(), parent);
}

TEST(PopupDataDisplayAsset, ReadsItsFieldsFromJson) {
    PopupDataDisplay data;
    std::string error;
    ASSERT_TRUE(engine::FromJsonText(
        R"({"popupID":"StageCompleted","popupTemplate":"Popup Frame","hideCloseButton":true})", data, &error))
        << error;
    EXPECT_EQ(data.PopupID(), "StageCompleted");
    EXPECT_EQ(data.PopupTemplate(), "Popup Frame");
    EXPECT_TRUE(data.hideCloseButton);
}

TEST(PopupSaveGlobalRecord, IsAnEmptyGlobalRecordNamedPopupGlobal) {
    testsupport::TempDataDir dir;
    // Empties the cache so that the record is made afresh and not taken over from an earlier test.
    KivCore::KSaver::Clear();
    auto& record = KivCore::KSaver::GetSaveData<PopupSaveGlobal>();
    EXPECT_EQ(record.GetSavePath(), "Popup_Global");
    EXPECT_EQ(record.GetSaveType(), KivCore::SaveTypes::Global);
    // No save is called for here: asking for the record is enough to put a file on disk, holding a
    // UTF-8 byte order mark and an empty object.
    EXPECT_EQ(engine::Files::Read(dir.File("Popup_Global.kiv")).contents, "\xEF\xBB\xBF{}");
    KivCore::KSaver::Clear();
}
