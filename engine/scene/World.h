#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace engine {

class World;

class Scene {
public:
    Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}
    const std::string& Name() const { return name_; }
    bool Persistent() const { return persistent_; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }

private:
    friend class World;
    friend class SceneObject;
    friend class Transform;
    std::string name_;
    bool persistent_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

// A part of the engine that runs at fixed points of every frame (physics,
// routines, tweens, input, drawing). Systems are made on first use through
// World::Get<T>() and run in the order of their kOrder.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void OnInput() {}
    virtual void OnFixedStep(float /*dt*/) {}
    virtual void OnAfterFrameHooks() {}
    virtual void OnBeforeDestroy() {}
    virtual void OnDraw() {}
};

using TemplateBuilder = std::function<SceneObject*(World&, SceneObject* parent)>;
using SceneBuilder = std::function<void(World&)>;

// Templates (prefabs) and scenes by name, process-wide.
class Templates {
public:
    static void Register(std::string name, TemplateBuilder builder);
    static bool Has(std::string_view name);
    static const TemplateBuilder* Find(std::string_view name);
};
class Scenes {
public:
    static void Register(std::string name, SceneBuilder builder);
    static bool Has(std::string_view name);
    static const SceneBuilder* Find(std::string_view name);
};

// Replace closes every open scene but the one of objects that survive loads;
// Additive opens the scene beside them, its objects joining theirs, and
// leaves the active scene as it was.
enum class SceneLoadMode { Replace, Additive };

// An asynchronous scene load. Progress climbs to 0.9 while loading; with
// activation held back it stays there until AllowActivation(true).
class AsyncLoad {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool ActivationAllowed() const { return allowActivation_; }
    void AllowActivation(bool allow) { allowActivation_ = allow; }
    const std::string& SceneName() const { return scene_; }
    SceneLoadMode Mode() const { return mode_; }

private:
    friend class World;
    std::string scene_;
    SceneLoadMode mode_ = SceneLoadMode::Replace;
    float progress_ = 0;
    bool allowActivation_ = true;
    bool done_ = false;
};

struct WorldOptions {
    bool headless = true;
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world most recently made and still alive; static facades reach the
    // running game through it.
    static World* Current();

    bool Headless() const { return options_.headless; }
    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }

    // --- objects ---
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Builds a template; its creation and enable hooks have run when this returns.
    // Null (and a logged error) for an unknown name.
    SceneObject* Instantiate(std::string_view templateName, SceneObject* parent = nullptr);
    // Disables at once (OnDisable runs now) and frees at the end of the frame.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    // Frees what was destroyed now rather than at the end of the frame.
    void FlushDestroyed();
    // A switched-off object that is kept for reuse (a pooled one) starts over:
    // once enabled again, its components and its children's run their
    // first-frame hooks again, as a new copy's would.
    void RestartObject(SceneObject& object);

    // Hooks of objects made between Begin and End run at End, so a builder can
    // wire a whole tree before any of it wakes up.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();

    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (auto& scene : scenes_)
            for (auto& root : scene->roots_)
                if (auto* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& scene : scenes_)
            for (auto& root : scene->roots_) root->GetComponentsInChildren(out, includeInactive);
        return out;
    }
    SceneObject* FindObject(std::string_view name) const;

    // --- scenes ---
    // Outside a frame the load happens at once; inside one, at the end of it.
    // False (and a logged error) for an unknown scene, which changes nothing.
    bool LoadScene(std::string_view name, SceneLoadMode mode = SceneLoadMode::Replace);
    // Null (and a logged error) for an unknown scene.
    std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name,
                                              SceneLoadMode mode = SceneLoadMode::Replace);
    // Where objects made outside a scene build go: the last scene loaded with Replace.
    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *scenes_.front(); }
    // Every open scene: the persistent one first, then in the order they were opened.
    const std::vector<std::unique_ptr<Scene>>& OpenScenes() const { return scenes_; }

    // --- frame ---
    // One frame of the given real duration, through every phase in order.
    void Step(double unscaledDelta);
    void StepFrames(int frames, double unscaledDelta = 1.0 / 60.0);
    void StepSeconds(double seconds, double unscaledDelta = 1.0 / 60.0);
    bool InFrame() const { return inFrame_; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // --- application events ---
    void SetFocus(bool focused);
    void SetPaused(bool paused);
    // Calls every quit hook once, then asks the program's loop to stop.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        InsertSystem(SystemNumber<T>(), std::move(owned), T::kOrder);
        return ref;
    }
    template <class T>
    T* Find() {
        const size_t number = SystemNumber<T>();
        return number < systemsByNumber_.size() ? static_cast<T*>(systemsByNumber_[number]) : nullptr;
    }

    // Runs a hook of a component with the world's exception guard.
    template <class F>
    void Guard(Component& c, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportHookFailure(c, hook, e.what());
        } catch (...) {
            ReportHookFailure(c, hook, "unknown exception");
        }
    }

    size_t RunningComponentCount() const { return lists_[kAllList].items.size() - lists_[kAllList].holes; }

private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;

    // Systems are looked up thousands of times a frame (every tween, every
    // payout): each type gets a number on first use, and the world keeps its
    // systems in a vector by that number rather than a map keyed by type
    // names, whose lookups compared the names' text.
    static size_t NewSystemNumber();
    template <class T>
    static size_t SystemNumber() {
        static const size_t number = NewSystemNumber();
        return number;
    }
    void InsertSystem(size_t number, std::unique_ptr<WorldSystem> system, int order);
    void RefreshSystemOrder();
    void ReportHookFailure(Component& c, const char* hook, const char* what);

    void ComponentAttached(Component& c);
    void ActivateTree(SceneObject& o);
    void DeactivateTree(SceneObject& o);
    void WakeComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    template <class T>
    static void FlagDestroying(T& o);
    void MarkDestroying(SceneObject& o);
    void FreeObject(SceneObject& o);
    void CallDestroyedHooks(SceneObject& o);
    void RunPendingStarts();
    template <class F>
    void ForEachRunning(const char* hook, F&& f);
    template <uint8_t Bit, class F>
    void Tick(int list, const char* hook, F&& f);
    void RemoveFromList(Component& c, int list);
    void CompactRunning();
    void DoLoadScene(const std::string& name, SceneLoadMode mode);
    void AdvanceAsyncLoads();

    WorldOptions options_;
    Time time_;
    std::vector<std::unique_ptr<Scene>> scenes_;  // [0] persistent, then the open scenes
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;  // the scene a builder is filling, while it runs
    // Enabled components on active objects, in enable order: [0] all of them,
    // then those that take part in the physics-step, frame and late-frame hooks.
    // Disabling leaves a null; a frame's end compacts them once they add up.
    struct TickList {
        std::vector<Component*> items;
        size_t holes = 0;
        size_t firstHole = 0;  // meaningful while holes > 0
    };
    static constexpr int kAllList = 0, kPhysicsList = 1, kFrameList = 2, kLateList = 3;
    TickList lists_[4];
    // Lists handed over for a batch come back emptied with their room kept, so
    // that a frame's hand-offs allocate nothing; a nested hand-off (a hook that
    // builds or destroys more) takes a list of its own.
    template <class T>
    class SpareLists {
    public:
        std::vector<T> Take() {
            if (spare_.empty()) return {};
            std::vector<T> list = std::move(spare_.back());
            spare_.pop_back();
            return list;
        }
        void Give(std::vector<T>&& list) {
            list.clear();
            spare_.push_back(std::move(list));
        }

    private:
        std::vector<std::vector<T>> spare_;
    };
    SpareLists<Component*> spareComponents_;
    SpareLists<SceneObject*> spareObjects_;
    std::vector<Component*> pendingStart_;
    bool pendingReady_ = false;  // one of pendingStart_ was enabled since the last run
    std::vector<Component*> constructed_;
    int constructionDepth_ = 0;
    std::vector<SceneObject*> destroyedObjects_;
    std::vector<Component*> destroyedComponents_;
    std::vector<std::pair<std::string, SceneLoadMode>> pendingScenes_;
    std::vector<std::shared_ptr<AsyncLoad>> asyncLoads_;
    std::vector<WorldSystem*> systemsByNumber_;
    std::vector<std::pair<int, std::unique_ptr<WorldSystem>>> systems_;
    std::vector<WorldSystem*>
        systemOrder_;  // refreshed between phases: a system made mid-phase joins at the next one
    bool systemsChanged_ = false;
    World* previous_ = nullptr;
    int targetFrameRate_ = 60;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quitHooksRan_ = false;
    bool tearingDown_ = false;
};

}  // namespace engine
