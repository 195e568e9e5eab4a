/*
 * Drives the tutorial manager and its tasks inside a World, with the real save store and event
 * bus, and compares what they call, publish and write to disk. The fixture resets the process-wide
 * state and subscribes to the tutorial events; Build then makes a manager with one recording task
 * per id. Tests usually go on to Awake, where an unfinished tutorial wipes progress, and
 * CheckTutorial, which plays the part of a stage build. Hook calls and bus messages land in two
 * separate ordered logs, so the sequence of steps is tested as well as their presence.
 */
#include "services/tutorial/KTutorialManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/RBuss.h"
#include "core/save/KSaver.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"
#include "engine/ui/UiButton.h"
#include "services/stock/StockSave.h"
#include "services/stock/StockStatic.h"
#include "services/tutorial/FinishTutorialButton.h"
#include "services/tutorial/KTutorialREvents.h"
#include "services/tutorial/KTutorialSave.h"
#include "services/tutorial/TutorialDialog.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TempDataDir.h"

using namespace KivExtras;
using KivCore::KSaver;
using KivCore::RBuss;

namespace {

// Stands in for the gameplay's progress record, which this layer's tests do
// not link: the manager finds it by its file name.
class ProgressRecordStandIn final : public KivCore::KSaveRecord<ProgressRecordStandIn> {
public:
    // The field name is also the JSON key, so renaming it breaks the file comparison in the reset
    // test.
    int CompletedStageCount = 0;
    // The store adds the ending, so this record is read and written as ShooterSave.kiv.
    std::string GetSavePath() const override { return "ShooterSave"; }
    KivCore::SaveTypes GetSaveType() const override { return KivCore::SaveTypes::Global; }
    ENGINE_JSON_FIELDS(ProgressRecordStandIn, CompletedStageCount)
};
KIV_SAVE_RECORD(ProgressRecordStandIn)

const std::string kBom = "\xEF\xBB\xBF";

// Logs each hook as "id:hook", for example "a:OnBuilt". Tasks made by Build share one log, which
// is what makes the order between different tasks visible.
class RecordingTask : public KTutorialTask {
public:
    // May stay null: Note then records nothing, as with the tasks that tests create outside Build.
    std::vector<std::string>* log = nullptr;
    // Set to make the task complete itself on activation.
    bool completeOnActivate = false;

    void Track() override { Note("Track"); }
    void OnBuilt() override { Note("OnBuilt"); }
    void OnActivated() override {
        Note("OnActivated");
        // The handler does nothing; the subscription exists so that the list holds something whose
        // disposal can be checked once the tutorial ends.
        ActiveDisposableList.push_back(
            RBuss::OnEvent<KTutorialREvents::TutorialStartedREvent>().Subscribe([](const auto&) {}));
        if (completeOnActivate) Complete();
    }
    void OnFinished() override { Note("OnFinished"); }

private:
    // Reads the id at the time of the call, so it can be set after the component has been added.
    void Note(const char* what) {
        if (log) log->push_back(id + ":" + what);
    }
};

class TutorialManagerTest : public ::testing::Test {
protected:
    // The store, the bus and the stock state outlive a single test, so they are cleared first.
    // ClearSubs has to come before the subscriptions below, or it would remove them too.
    TutorialManagerTest() {
        KSaver::Clear();
        RBuss::ClearSubs();
        StockStatic::ResetProcessStateForTests();
        RBuss::OnEvent<KTutorialREvents::TutorialStartedREvent>().Subscribe(
            [this](const auto&) { events.push_back("started"); });
        RBuss::OnEvent<KTutorialREvents::TutorialFinishedREvent>().Subscribe(
            [this](const auto&) { events.push_back("finished"); });
        RBuss::OnEvent<KTutorialREvents::TaskActivatedREvent>().Subscribe(
            [this](const auto& e) { events.push_back("activated:" + e.Task->GetID()); });
        RBuss::OnEvent<KTutorialREvents::TaskCompletedREvent>().Subscribe(
            [this](const auto& e) { events.push_back("completed:" + e.Task->GetID()); });
    }
    // The bus handlers capture this fixture, so they are dropped here, while the logs they write
    // to still exist.
    ~TutorialManagerTest() override {
        RBuss::ClearSubs();
        StockStatic::ResetProcessStateForTests();
        KSaver::Clear();
    }

    // Sets ids, logs and the task list before construction ends. It leaves the manager's KAwake to
    // the test, which can first set flags such as isTrackable or saveAfterComplete on the tasks.
    void Build(const std::vector<std::string>& ids) {
        world.BeginConstruction();
        engine::SceneObject* root = world.CreateObject("Tutorial");
        manager = root->AddComponent<KTutorialManager>();
        for (const auto& id : ids) {
            auto* task = world.CreateObject(id, root)->AddComponent<RecordingTask>();
            task->id = id;
            task->log = &calls;
            tasks.push_back(task);
            // The order of the ids becomes the order of the chain.
            manager->taskList.emplace_back(task);
        }
        world.EndConstruction();
    }
    void Awake() { manager->KAwake(); }
    std::string File(const char* name) { return engine::Files::Read(dir.File(name)).contents; }
    // Leaves the record in memory as well; a test that wants it read back from the file calls
    // KSaver::Clear afterwards.
    void GivenFinished() {
        KSaver::GetSaveData<KTutorialSave>().TutorialFinished = true;
        KSaver::SaveData<KTutorialSave>();
    }
    // Stores 500 coins and 7 completed stages. Both records are saved before the Clear, which
    // would otherwise drop values that never reached a file.
    void GivenCoinsAndProgress() {
        KSaver::GetSaveData<StockSave>().SetStockValue(StockTypes::Coin, 500);
        KSaver::SaveData<StockSave>();
        KSaver::GetSaveData<ProgressRecordStandIn>().CompletedStageCount = 7;
        KSaver::SaveData<ProgressRecordStandIn>();
        // A new run reads the files afresh.
        KSaver::Clear();
    }

    // Declared before the world, so it is destroyed after it.
    testsupport::TempDataDir dir;
    engine::World world;
    KTutorialManager* manager = nullptr;
    // Plain pointers to components that live in the world; they must not be used once the manager
    // has had the tasks destroyed.
    std::vector<RecordingTask*> tasks;
    std::vector<std::string> calls;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(TutorialManagerTest, FreshRecordIsStoredInItsDocumentedForm) {
    (void)KSaver::GetSaveData<KTutorialSave>();
    // No save is requested here: asking for a record that has no file is enough to write its
    // defaults. The comparison covers the byte order mark and the order of the fields.
    EXPECT_EQ(File("TutorialSave.kiv"),
              kBom + R"({"TutorialSaveInfoDict":{"keyValuePairs":[]},"TutorialFinished":false})");
}

TEST_F(TutorialManagerTest, UnfinishedTutorialResetsProgressAndCurrencyAtAwake) {
    GivenCoinsAndProgress();
    Build({"a", "b"});
    Awake();
    EXPECT_EQ(KSaver::GetSaveData<ProgressRecordStandIn>().CompletedStageCount, 0);
    EXPECT_FLOAT_EQ(KSaver::GetSaveData<StockSave>().GetStockValue(StockTypes::Coin), 0);
    // The reset has to reach the file too, or the next run would read the 7 stages back.
    EXPECT_EQ(File("ShooterSave.kiv"), kBom + R"({"CompletedStageCount":0})");
    EXPECT_EQ(KTutorialManager::Instance.Get(), manager);
}

TEST_F(TutorialManagerTest, FirstStageBuildRunsEveryOnBuiltThenStartsTheChainOnce) {
    Build({"a", "b", "c"});
    Awake();
    manager->CheckTutorial();
    // Each task is told it was built before the first one is activated, and "started" goes out
    // after the first activation.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:OnBuilt", "b:OnBuilt", "c:OnBuilt", "a:OnActivated"}));
    EXPECT_EQ(events, (std::vector<std::string>{"activated:a", "started"}));
    EXPECT_EQ(manager->ActiveTask(), tasks[0]);

    // Emptying both logs lets the second call be judged alone: it repeats OnBuilt but neither
    // activates a task nor sends "started" again.
    calls.clear();
    events.clear();
    manager->CheckTutorial();  // a later stage build
    EXPECT_EQ(calls, (std::vector<std::string>{"a:OnBuilt", "b:OnBuilt", "c:OnBuilt"}));
    EXPECT_TRUE(events.empty());
}

TEST_F(TutorialManagerTest, FinishedTutorialKeepsRecordsListensToNothingAndDestroysTasks) {
    GivenCoinsAndProgress();
    GivenFinished();
    // Drops the records from memory, so Awake has to find the finished flag in the file.
    KSaver::Clear();
    Build({"a", "b"});
    Awake();
    EXPECT_EQ(KSaver::GetSaveData<ProgressRecordStandIn>().CompletedStageCount, 7);
    EXPECT_FLOAT_EQ(KSaver::GetSaveData<StockSave>().GetStockValue(StockTypes::Coin), 500);

    tasks[0]->Complete();  // no subscription moves the chain on
    // The task still runs its own OnFinished, but "b:OnActivated" is absent because the manager
    // did not react to the completion.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:OnFinished"}));

    // Refs turn false when their target is destroyed, which the plain pointers in tasks cannot
    // show.
    engine::Ref<KTutorialTask> a = tasks[0], b = tasks[1];
    manager->CheckTutorial();
    // Carries out the pending destruction before the Refs are tested.
    world.FlushDestroyed();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(std::count(events.begin(), events.end(), "started"), 0);
}

TEST_F(TutorialManagerTest, RecordedTasksGetNoOnBuiltYetTheChainStartsAtTheFirst) {
    auto& record = KSaver::GetSaveData<KTutorialSave>();
    record.CompleteTask("a");
    record.CompleteTask("b");
    record.Save();
    KSaver::Clear();
    Build({"a", "b", "c"});
    Awake();
    manager->CheckTutorial();
    // A recorded completion only spares a task its OnBuilt. It does not move the starting point,
    // so the chain begins at a again although a and b are both recorded.
    EXPECT_EQ(calls, (std::vector<std::string>{"c:OnBuilt", "a:OnActivated"}));
    EXPECT_TRUE(tasks[0]->IsSaved());
    EXPECT_FALSE(tasks[2]->IsSaved());
}

TEST_F(TutorialManagerTest, CompletionActivatesTheNextTaskBeforeTheFinishingOneFinishes) {
    Build({"a", "b"});
    Awake();
    manager->CheckTutorial();
    calls.clear();
    events.clear();
    int actions = 0;
    tasks[0]->OnCompletedAction = [&] { ++actions; };
    tasks[0]->Complete();
    EXPECT_EQ(actions, 1);
    // The next task is activated while Complete is still running on a, so a's OnFinished comes
    // last. Code in OnFinished must therefore expect b to be active already.
    EXPECT_EQ(calls, (std::vector<std::string>{"b:OnActivated", "a:OnFinished"}));
    EXPECT_EQ(events, (std::vector<std::string>{"completed:a", "activated:b"}));
    EXPECT_EQ(manager->ActiveTask(), tasks[1]);
    EXPECT_TRUE(tasks[0]->IsCompleted());
    EXPECT_TRUE(tasks[0]->CheckCompleted());
}

TEST_F(TutorialManagerTest, TrackableNextTaskOnlyStartsWatching) {
    Build({"a", "b"});
    // Set before a completes, since that is when the manager chooses between Track and activation
    // for b.
    tasks[1]->isTrackable = true;
    Awake();
    manager->CheckTutorial();
    calls.clear();
    events.clear();
    tasks[0]->Complete();
    EXPECT_EQ(calls, (std::vector<std::string>{"b:Track", "a:OnFinished"}));
    EXPECT_EQ(events, (std::vector<std::string>{"completed:a"}));
    // The active task changes on activation, not on completion, so a is still reported while b
    // merely watches.
    EXPECT_EQ(manager->ActiveTask(), tasks[0]);

    tasks[1]->Activate();  // its own start condition came true
    EXPECT_EQ(events.back(), "activated:b");
    EXPECT_EQ(manager->ActiveTask(), tasks[1]);
}

TEST_F(TutorialManagerTest, CompletingTheLastTaskFinishesAndDisposesEverything) {
    Build({"a", "b"});
    Awake();
    manager->CheckTutorial();
    tasks[0]->Complete();
    events.clear();
    // Gives both lists of the last task a live subscription. Without the second one the track list
    // would be empty and its check below would pass without testing anything.
    tasks[1]->ActiveDisposableList.push_back(
        RBuss::OnEvent<KTutorialREvents::TutorialStartedREvent>().Subscribe([](const auto&) {}));
    tasks[1]->TrackDisposableList.push_back(
        RBuss::OnEvent<KTutorialREvents::TutorialStartedREvent>().Subscribe([](const auto&) {}));
    tasks[1]->Complete();

    EXPECT_EQ(events, (std::vector<std::string>{"completed:b", "finished"}));
    // Both tasks completed, yet no pair is stored, because neither has saveAfterComplete set.
    EXPECT_EQ(File("TutorialSave.kiv"),
              kBom + R"({"TutorialSaveInfoDict":{"keyValuePairs":[]},"TutorialFinished":true})");
    for (auto* task : tasks) {
        for (auto& s : task->ActiveDisposableList) EXPECT_FALSE(s.IsActive());
        for (auto& s : task->TrackDisposableList) EXPECT_FALSE(s.IsActive());
    }
    // The manager no longer follows the chain.
    tasks[0]->Activate();
    EXPECT_EQ(manager->ActiveTask(), tasks[1]);
}

TEST_F(TutorialManagerTest, LastTaskThatMarksTheRecordItselfSendsNoFinishedMessage) {
    Build({"a"});
    Awake();
    manager->CheckTutorial();
    // With the flag already true, the manager takes the tutorial as finished and does not announce
    // it a second time.
    KSaver::GetSaveData<KTutorialSave>().TutorialFinished = true;
    tasks[0]->Complete();
    EXPECT_EQ(std::count(events.begin(), events.end(), "finished"), 0);
}

TEST_F(TutorialManagerTest, SavedCompletionIsWrittenUnderTheTaskId) {
    Build({"a", "b"});
    tasks[0]->saveAfterComplete = true;
    Awake();
    manager->CheckTutorial();
    tasks[0]->Complete();
    tasks[1]->Complete();  // not saved
    // Only a asked to be saved, so there is one pair, with the id both as its key and inside its
    // value. The finished flag is true because b was the last task.
    EXPECT_EQ(
        File("TutorialSave.kiv"),
        kBom +
            R"({"TutorialSaveInfoDict":{"keyValuePairs":[{"key":"a","value":{"ID":"a","IsCompleted":true}}]},"TutorialFinished":true})");
}

TEST_F(TutorialManagerTest, CompleteTaskSetsAnExistingEntryOrAddsOne) {
    KTutorialSave record;
    record.TutorialSaveInfoDict.Add("a", KTutorialSaveInfo("a", false));
    record.CompleteTask("a");
    record.CompleteTask("b");
    // Two entries, not three: a is changed in place from false to true, while b is added with its
    // ID filled in.
    ASSERT_EQ(record.TutorialSaveInfoDict.Count(), 2);
    EXPECT_TRUE(record.TutorialSaveInfoDict["a"].IsCompleted);
    EXPECT_EQ(record.TutorialSaveInfoDict["b"].ID, "b");
    EXPECT_TRUE(record.TutorialSaveInfoDict["b"].IsCompleted);
}

TEST_F(TutorialManagerTest, RecordedIncompleteEntryReadsAsNotCompleted) {
    auto& record = KSaver::GetSaveData<KTutorialSave>();
    record.TutorialSaveInfoDict.Add("a", KTutorialSaveInfo("a", false));
    Build({"a"});
    // An entry alone does not count as completion; its flag decides. The later check passes
    // without a rebuild, so the task looks at the current record on each call.
    EXPECT_FALSE(tasks[0]->CheckCompleted());
    record.CompleteTask("a");
    EXPECT_TRUE(tasks[0]->CheckCompleted());
}

TEST_F(TutorialManagerTest, CompletionOfATaskOutsideTheListIsIgnored) {
    testsupport::LogRecorder log;
    Build({"a", "b"});
    Awake();
    manager->CheckTutorial();
    // Not in the task list, but its completion still goes out on the shared bus, so the manager
    // hears of it.
    auto* stray = world.CreateObject("stray")->AddComponent<RecordingTask>();
    stray->id = "stray";
    calls.clear();
    stray->Complete();
    // The stray task has no log of its own, so an empty list here means that no listed task was
    // activated or finished by mistake.
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Contains("Completed tutorial task is not in the task list: stray"));
    EXPECT_EQ(manager->ActiveTask(), tasks[0]);
}

TEST_F(TutorialManagerTest, EmptyTaskListStartsNothing) {
    testsupport::LogRecorder log;
    Build({});
    Awake();
    manager->CheckTutorial();
    // The tutorial counts as started even though no "started" message was sent, so the two must
    // not be treated as the same thing.
    EXPECT_TRUE(manager->IsTutorialStarted());
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log.Contains("The tutorial has no first task to start."));
}

TEST_F(TutorialManagerTest, DialogIsHiddenAtCreationPlayedAndHiddenOnFinish) {
    testsupport::LogRecorder log;
    world.BeginConstruction();
    engine::SceneObject* box = world.CreateObject("Dialog");
    auto* dialog = box->AddComponent<TutorialDialog>();
    // Assigned before construction ends, because the dialog hides this object as it is created.
    dialog->root = world.CreateObject("Root", box);
    dialog->dialogText = dialog->root->AddComponent<engine::UiLabel>();
    auto* task = world.CreateObject("Task")->AddComponent<RecordingTask>();
    task->id = "a";
    task->dialog = dialog;
    task->dialogText = "Hello";
    auto* bare = world.CreateObject("Bare")->AddComponent<RecordingTask>();
    bare->id = "bare";
    world.EndConstruction();

    EXPECT_FALSE(dialog->root->ActiveSelf());
    task->PlayDialog();
    EXPECT_TRUE(dialog->root->ActiveSelf());
    EXPECT_EQ(dialog->dialogText->Text(), "Hello");
    task->Finish();
    EXPECT_FALSE(dialog->root->ActiveSelf());

    // A task without a dialog logs a warning and carries on.
    bare->PlayDialog();
    EXPECT_TRUE(log.Contains("Dialog is not assigned for task: bare"));
}

TEST_F(TutorialManagerTest, FinishButtonEndsTheTutorial) {
    Build({"a", "b"});
    Awake();
    manager->CheckTutorial();
    auto* buttonObject = world.CreateObject("Finish");
    buttonObject->AddComponent<engine::UiButton>();
    buttonObject->AddComponent<FinishTutorialButton>();
    // Goes through the button's own click, with both tasks still incomplete, so the tutorial can
    // end from any point in the chain. A refused click stops the test, as the checks below would
    // mean nothing.
    ASSERT_TRUE(buttonObject->GetComponent<engine::UiButton>()->Click());
    EXPECT_TRUE(KSaver::GetSaveData<KTutorialSave>().TutorialFinished);
    EXPECT_EQ(events.back(), "finished");
}
