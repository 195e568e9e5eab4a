/*
 * Lets tests follow a stage change as one list of text lines. Fake board items, a recording
 * publisher port and three stage event subscriptions all write to the same log, so the order
 * between them can be checked as well as their content. StageWorld registers the stage templates
 * and wires a manager in SetUp but leaves it asleep, so a test may still change its lists and
 * hooks before StartAndSpawnFirst. From then on simulated time moves only when the test steps the
 * world.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/RBuss.h"
#include "core/managers/SingletonExtension.h"
#include "core/ports/PublisherPort.h"
#include "core/save/KSaver.h"
#include "engine/routines/Routine.h"
#include "engine/scene/World.h"
#include "gameplay/exp/ExpStatic.h"
#include "gameplay/plinko/BallStatic.h"
#include "gameplay/plinko/IPlinkoItem.h"
#include "gameplay/stage/StageBase.h"
#include "gameplay/stage/StageManager.h"
#include "gameplay/stage/StageREvents.h"
#include "gameplay/stage/StageServices.h"
#include "gameplay/stage/StageStatic.h"
#include "tests/support/PubEventText.h"
#include "tests/support/TempDataDir.h"

namespace stagetest {

// A board item that writes what the stage does with it into a shared log.
class FakeItem : public engine::Component, public Project::IPlinkoItem {
public:
    std::string name;
    // Position in the raising and in the sinking sequence. The two are separate so that a board
    // can go down in another order than it came up.
    int enableOrder = 0;
    int disableOrder = 0;
    // Not owned, and used without a null check: set it before a stage handles the item.
    std::vector<std::string>* log = nullptr;

    int GetEnableOrder() override { return enableOrder; }
    int GetDisableOrder() override { return disableOrder; }
    engine::Routine EnablePlinkoItem(int index) override { return Animate("up " + name, index); }
    engine::Routine DisablePlinkoItem(int index) override { return Animate("down " + name, index); }
    // Takes no time and gets no index, so its line has no number.
    void DisabledInstant() override { log->push_back("hide " + name); }

private:
    // The line is written before the wait, so the log shows the order in which the moves begin,
    // not end. `line` is taken by value because it has to live on in the coroutine while that is
    // suspended.
    engine::Routine Animate(std::string line, int index) {
        log->push_back(line + " #" + std::to_string(index));
        co_await engine::Wait::Seconds(0.1);
    }
};

// The publisher's answers, recorded.
class RecordingPort : public KivCore::IPublisherPort {
public:
    // Points at the same log as the board items, which places publisher calls between item moves.
    // Set it before the port is installed.
    std::vector<std::string>* log = nullptr;
    bool rateUsAnswer = false;
    bool rewardedAnswer = false;
    // Kept out of the log, so ad requests do not disturb a test that compares the whole sequence.
    std::vector<std::string> placements;

    void LevelStarted(int n) override { log->push_back("level started " + std::to_string(n)); }
    void LevelCompleted(int n) override { log->push_back("level completed " + std::to_string(n)); }
    bool TryRateUs() override {
        log->push_back("rate us?");
        return rateUsAnswer;
    }
    void ShowRewarded(const std::string& placement, std::function<void(bool)> callback) override {
        placements.push_back(placement);
        callback(rewardedAnswer);
    }
    // The unnamed numbers are left out of the line. The flags print as 0 or 1, as in "rv=1 iap=0".
    void OnAdvantageGranted(const std::string& type, int amount, bool rv, bool iap, int, int levelIndex, int,
                            int) override {
        log->push_back("advantage " + type + " " + std::to_string(amount) + " rv=" + std::to_string(rv) +
                       " iap=" + std::to_string(iap) + " level=" + std::to_string(levelIndex));
    }
    void PubEvent(const std::string& key, const KivCore::PubParams& params) override {
        log->push_back("pub " + testsupport::PubEventText(key, params));
    }
};

// Every process-wide piece of state the stage and experience code touches.
inline void ResetGameplayState() {
    // Called before and after each test, since these statics live as long as the process.
    KivCore::RBuss::ClearSubs();
    KivCore::KSaver::Clear();
    KivCore::SingletonExtension::RemoveAll();
    KivCore::PublisherPort::Install(nullptr);
    Project::StageStatic::ResetForTests();
    Project::StageServices::ResetForTests();
    Project::ExpStatic::ResetForTests();
    Project::BallStatic::ResetForTests();
    Project::StageManager::Instance.Reset();
}

// A headless world with a stage manager whose stages are "StageA" (items
// a, b, c) and "StageB" (items d, e), and a log of what happens.
class StageWorld : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameplayState();
        port = std::make_shared<RecordingPort>();
        port->log = &log;
        KivCore::PublisherPort::Install(port);
        // The numbers are enable and disable order. The disable orders 2, 1 and 0 make this board
        // sink as c, b, a, the reverse of how it is laid out.
        RegisterStage("StageA", 100, {{"a", 1, 2}, {"b", 0, 1}, {"c", 1, 0}});
        // Equal orders leave d before e, as they stand in the hierarchy.
        RegisterStage("StageB", 200, {{"d", 0, 0}, {"e", 0, 0}});
        using namespace Project;
        // Subscribed after the reset, which would otherwise drop the handlers. They capture
        // `this`, and TearDown clears them before the fixture goes.
        KivCore::RBuss::OnEvent<StageREvents::StageChangeProcessStartedREvent>().Subscribe(
            [this](const auto& e) { log.push_back("started " + Name(e.Stage)); });
        KivCore::RBuss::OnEvent<StageREvents::StageChangeProcessFinishedREvent>().Subscribe(
            [this](const auto& e) { log.push_back("finished " + Name(e.Stage)); });
        KivCore::RBuss::OnEvent<StageREvents::StageChangedREvent>().Subscribe(
            [this](const auto& e) { log.push_back("changed " + Name(e.Stage)); });

        engine::SceneObject* object = world.CreateObject("StageManager");
        manager = object->AddComponent<StageManager>();
        // Stage 0 is StageA, and every later index falls into the loop and gives StageB.
        manager->stageList = {"StageA"};
        manager->stageLoopList = {"StageB"};
        manager->stageSpawnRoot = world.CreateObject("Stages", object);
        manager->midRoot = world.CreateObject("Mid", object);
        manager->rotateRoot = world.CreateObject("Pivot", object);
        // The pivot lies halfway between the play position at z = 0 and the side position at z =
        // 10, so half a turn around it carries a board from one to the other.
        manager->rotateRoot->GetTransform().SetPosition({0, 0, 5});
        manager->sideRoot = world.CreateObject("Side", object);
        manager->sideRoot->GetTransform().SetPosition({0, 0, 10});
    }
    void TearDown() override { ResetGameplayState(); }

    struct ItemSpec {
        const char* name;
        int enableOrder;
        int disableOrder;
    };
    // The template copies its name, requirement and items because it runs after this call has
    // returned. It also holds `this` to reach the log, so it may be used only while the fixture
    // lives; SetUp registers it again for each test.
    void RegisterStage(const std::string& name, int64_t requiredExp, std::vector<ItemSpec> items) {
        engine::Templates::Register(
            name, [this, name, requiredExp, items](engine::World& w, engine::SceneObject* parent) {
                engine::SceneObject* root = w.CreateObject(name, parent);
                auto* stage = root->AddComponent<Project::StageBase>();
                // The template's own figure; a stage from the loop may end up with a larger
                // requirement.
                stage->requiredExp = requiredExp;
                stage->plinkoRoot = w.CreateObject("Plinko", root);
                stage->envRoot = w.CreateObject("Env", root);
                for (const ItemSpec& spec : items) {
                    auto* item = w.CreateObject(spec.name, stage->plinkoRoot.Get())->AddComponent<FakeItem>();
                    item->name = spec.name;
                    item->enableOrder = spec.enableOrder;
                    item->disableOrder = spec.disableOrder;
                    item->log = &log;
                }
                return root;
            });
    }
    // Gives text such as "StageB#1", or "none" when the stage is null or already destroyed.
    static std::string Name(const engine::Ref<Project::StageBase>& stage) {
        return stage ? stage->Owner().Name() + "#" + std::to_string(stage->StageIndex) : "none";
    }
    // Awakens and starts the manager and lets the first stage come.
    void StartAndSpawnFirst() {
        manager->KAwake();
        manager->KStart();
        // The first stage comes one second after the start, so 1.1 seconds gets just past it.
        world.StepSeconds(1.1);
    }
    // Looks before each step, so a line already logged returns without moving time on. Clear the
    // log first if the same line may stem from an earlier change. The default limit is about 1800
    // steps of simulated time.
    void StepUntilLogged(const std::string& line, double maxSeconds = 30) {
        for (double t = 0; t < maxSeconds; t += 1.0 / 60) {
            for (const auto& l : log)
                if (l == line) return;
            world.Step(1.0 / 60);
        }
        // FAIL leaves just this function; the calling test is marked as failed but carries on.
        FAIL() << "never logged: " << line;
    }

    // Declared before the world and so destroyed after it, which keeps the folder in place while
    // the scene goes away.
    testsupport::TempDataDir dir;
    engine::World world;
    std::vector<std::string> log;
    std::shared_ptr<RecordingPort> port;
    Project::StageManager* manager = nullptr;
};

}  // namespace stagetest
