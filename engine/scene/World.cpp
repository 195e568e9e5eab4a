/*
 * Runs a world: wakes, ticks and destroys components, loads scenes and drives the systems through
 * the phases of Step. An enabled component joins the tick lists at once, but ticks pass over it
 * until its first-frame hook has been called. Destroying disables and flags at once and leaves the
 * freeing to FlushDestroyed, so loops further up the stack do not lose the object under them.
 * Hooks can call back into the world, so batches are swapped out of their queues before they are
 * walked, and flags are set before the hook they guard.
 */
#include "engine/scene/World.h"

#include <atomic>
#include <map>
#include <stdexcept>

#include "engine/log/Log.h"

namespace engine {
namespace {

World* g_current = nullptr;

// Looked up by a view of the name, with no string made for it: templates are
// instantiated many times a second.
template <class Builder>
std::map<std::string, Builder, std::less<>>& Registry() {
    // Made on first use, so registrations from static initializers work in whatever order those
    // run.
    static std::map<std::string, Builder, std::less<>> map;
    return map;
}

template <class Builder>
const Builder* FindIn(std::string_view name) {
    auto& map = Registry<Builder>();
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

}  // namespace

void Templates::Register(std::string name, TemplateBuilder builder) {
    // Registering a name again replaces the builder in place. Map nodes do not move, so a pointer
    // from Find stays valid when other names are added.
    Registry<TemplateBuilder>()[std::move(name)] = std::move(builder);
}
bool Templates::Has(std::string_view name) {
    return Find(name) != nullptr;
}
const TemplateBuilder* Templates::Find(std::string_view name) {
    return FindIn<TemplateBuilder>(name);
}

void Scenes::Register(std::string name, SceneBuilder builder) {
    Registry<SceneBuilder>()[std::move(name)] = std::move(builder);
}
bool Scenes::Has(std::string_view name) {
    return Find(name) != nullptr;
}
const SceneBuilder* Scenes::Find(std::string_view name) {
    return FindIn<SceneBuilder>(name);
}

World::World(WorldOptions options) : options_(options) {
    // The persistent scene must come first: PersistentScene() returns the front, and a Replace
    // load closes everything from index 1 on.
    scenes_.push_back(std::make_unique<Scene>("SurvivesLoads", true));
    scenes_.push_back(std::make_unique<Scene>("Untitled", false));
    active_ = scenes_.back().get();
    // Kept so that Current() falls back to the world before this one when this one ends.
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    tearingDown_ = true;
    // The loaded scene goes first, then what survives loads; systems last, since
    // components release their physics bodies and tweens in their hooks.
    for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
        for (auto& root : (*it)->roots_) Destroy(root.get());
    // Runs the destroyed hooks while the systems still exist; objects that those hooks create are
    // then dropped with the root lists, also ahead of the systems.
    FlushDestroyed();
    for (auto& scene : scenes_) scene->roots_.clear();
    systemOrder_.clear();
    systems_.clear();
    if (g_current == this) g_current = previous_;
}

World* World::Current() {
    return g_current;
}

size_t World::NewSystemNumber() {
    // Counted for the whole process, so a system type has the same number in every world.
    static std::atomic<size_t> next{0};
    return next++;
}

void World::InsertSystem(size_t number, std::unique_ptr<WorldSystem> system, int order) {
    // Other worlds may have used up lower numbers, so gaps stay null and Find reports them as
    // absent: number 5 in an empty world makes six entries.
    if (systemsByNumber_.size() <= number) systemsByNumber_.resize(number + 1, nullptr);
    systemsByNumber_[number] = system.get();
    // Lands after entries of equal order, so systems that share an order run in the order they
    // were made.
    auto pos = std::upper_bound(systems_.begin(), systems_.end(), order,
                                [](int o, const auto& entry) { return o < entry.first; });
    systems_.insert(pos, {order, std::move(system)});
    systemsChanged_ = true;
}

void World::RefreshSystemOrder() {
    if (!systemsChanged_) return;
    systemsChanged_ = false;
    systemOrder_.clear();
    for (auto& entry : systems_) systemOrder_.push_back(entry.second.get());
}

void World::ReportHookFailure(Component& c, const char* hook, const char* what) {
    Log::Error(std::string("exception in ") + hook + " of '" + c.Owner().Name() + "': " + what);
}

// --- objects ---

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        // While a scene builder runs, its root objects go to the scene being built, which for an
        // additive load is not the active one.
        Scene& scene = building_ ? *building_ : ActiveScene();
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(object));
    }
    return raw;
}

SceneObject* World::Instantiate(std::string_view templateName, SceneObject* parent) {
    const TemplateBuilder* builder = Templates::Find(templateName);
    if (!builder) {
        Log::Error("unknown template '" + std::string(templateName) + "'");
        return nullptr;
    }
    BeginConstruction();
    SceneObject* root = nullptr;
    try {
        root = (*builder)(*this, parent);
    } catch (...) {
        // The depth must come down on failure too, or components attached later would queue up and
        // not wake. What the builder had made so far is woken before the exception goes on.
        EndConstruction();
        throw;
    }
    EndConstruction();
    return root;
}

void World::EndConstruction() {
    // Waking is left to the outermost End, so a template instantiated within a scene build sleeps
    // until the whole scene is wired. An End without a Begin does nothing.
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
    std::vector<Component*> built = spareComponents_.Take();
    // Hooks below may start a construction of their own and fill constructed_ again; the swap
    // keeps that away from this walk.
    built.swap(constructed_);
    // Each is checked again at its turn, as an earlier hook may have destroyed it, woken it or
    // switched its object off. Those on inactive objects get OnCreate from ActivateTree later.
    for (Component* c : built)
        if (!c->destroying_ && !c->created_ && c->owner_->ActiveInHierarchy()) WakeComponent(*c);
    spareComponents_.Give(std::move(built));
}

void World::ComponentAttached(Component& c) {
    if (constructionDepth_ > 0) {
        constructed_.push_back(&c);
        return;
    }
    if (!c.owner_->destroying_ && c.owner_->ActiveInHierarchy()) WakeComponent(c);
}

void World::WakeComponent(Component& c) {
    if (!c.created_) {
        // Set first, so that a hook which switches its own object off and on does not get OnCreate
        // a second time.
        c.created_ = true;
        Guard(c, "OnCreate", [&] { c.OnCreate(); });
    }
    // OnCreate may have disabled or destroyed the component, or switched its object off, so the
    // state is read afresh.
    if (!c.destroying_ && c.enabled_ && c.owner_->ActiveInHierarchy()) EnableComponent(c);
}

void World::EnableComponent(Component& c) {
    if (c.enableCalled_) return;
    c.enableCalled_ = true;
    for (int list = kAllList; list <= kLateList; ++list) {
        // The list of all components has no bit, so no skipped hook keeps a component out of it.
        static constexpr uint8_t bits[] = {0, Component::kPhysicsHook, Component::kFrameHook,
                                           Component::kLateHook};
        if (c.skippedHooks_ & bits[list]) continue;
        // The slot is the component's index in that list, which lets it be removed without a
        // search.
        c.slots_[list] = static_cast<int32_t>(lists_[list].items.size());
        lists_[list].items.push_back(&c);
    }
    // A component disabled before its first frame keeps its place in the queue, so enabling it
    // again must not add it twice.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
    // Also raised for a component queued earlier and enabled just now; otherwise RunPendingStarts
    // would return early and its first frame would not come.
    if (c.startQueued_) pendingReady_ = true;
    // Comes after the bookkeeping, so a hook that disables its own component finds it listed and
    // can take it out again.
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
}

void World::DisableComponent(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    for (int list = kAllList; list <= kLateList; ++list) RemoveFromList(c, list);
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void World::RemoveFromList(Component& c, int list) {
    int32_t& slot = c.slots_[list];
    if (slot < 0) return;
    TickList& t = lists_[list];
    // Erasing would shift the items behind it, which breaks their stored slots and any tick now
    // walking the list.
    t.items[slot] = nullptr;
    size_t at = static_cast<size_t>(slot);
    // Keeps the lowest hole, where compaction begins: holes at 7 and then 3 leave 3. With no holes
    // the old value is stale and is ignored.
    t.firstHole = t.holes == 0 ? at : std::min(t.firstHole, at);
    ++t.holes;
    slot = -1;
}

void World::ActivateTree(SceneObject& o) {
    // Hooks may attach components or destroy the object, so the size and the flag are read on each
    // turn.
    for (size_t i = 0; i < o.components_.size() && !o.destroying_; ++i) {
        Component& c = *o.components_[i];
        if (c.destroying_) continue;
        if (!c.created_) {
            // During construction the component already waits in constructed_, and EndConstruction
            // wakes it once the tree is wired.
            if (constructionDepth_ == 0) WakeComponent(c);
        } else if (c.enabled_) {
            EnableComponent(c);
        }
    }
    for (size_t i = 0; i < o.children_.size() && !o.destroying_; ++i) {
        SceneObject& child = *o.children_[i];
        // A child switched off by itself stays off, along with everything below it.
        if (child.activeSelf_ && !child.destroying_) ActivateTree(child);
    }
}

void World::DeactivateTree(SceneObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) DisableComponent(*o.components_[i]);
    for (size_t i = 0; i < o.children_.size(); ++i) {
        SceneObject& child = *o.children_[i];
        if (child.activeSelf_) DeactivateTree(child);
    }
}

void World::Destroy(SceneObject* object) {
    if (!object || object->destroying_) return;
    // Comes before the flags are set, so OnDisable hooks run on objects not yet marked as going
    // away.
    if (object->ActiveInHierarchy()) DeactivateTree(*object);
    // Marks the whole subtree, so a later Destroy of something inside it returns early.
    MarkDestroying(*object);
    destroyedObjects_.push_back(object);
}

// The object's own flag and its life token's are set together: links read
// the token, the object's code its own flag.
template <class T>
void World::FlagDestroying(T& o) {
    o.destroying_ = true;
    o.Life()->destroying = true;
}

void World::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    DisableComponent(*component);
    FlagDestroying(*component);
    destroyedComponents_.push_back(component);
}

void World::MarkDestroying(SceneObject& o) {
    FlagDestroying(o);
    for (auto& c : o.components_) FlagDestroying(*c);
    for (auto& child : o.children_) MarkDestroying(*child);
}

void World::CallDestroyedHooks(SceneObject& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        // A component whose OnCreate did not run gets no OnDestroyed. One destroyed on its own in
        // the same batch as its object is reached here, since FlushDestroyed drops it from the
        // component batch.
        if (c.created_) Guard(c, "OnDestroyed", [&] { c.OnDestroyed(); });
    }
    for (size_t i = 0; i < o.children_.size(); ++i) CallDestroyedHooks(*o.children_[i]);
}

void World::FreeObject(SceneObject& o) {
    auto& list = o.SiblingList();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == &o) {
            // Erasing the owning pointer frees the object with its components and children, so
            // nothing may touch it afterwards.
            list.erase(it);
            return;
        }
    }
}

void World::FlushDestroyed() {
    // Destroyed hooks may destroy more; keep going until nothing is left.
    while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
        std::vector<Component*> components = spareComponents_.Take();
        // Both queues are emptied before hooks run, so whatever the hooks destroy is collected for
        // the next round.
        components.swap(destroyedComponents_);
        std::vector<SceneObject*> objects = spareObjects_.Take();
        objects.swap(destroyedObjects_);

        // Anything under a destroyed ancestor is freed with that ancestor.
        std::erase_if(components, [](Component* c) { return c->owner_->destroying_; });
        // A child destroyed before its parent is queued by itself. Left in, it would get its hooks
        // twice, and could be visited after its parent had freed it.
        std::erase_if(objects, [](SceneObject* o) {
            for (SceneObject* a = o->parent_; a; a = a->parent_)
                if (a->destroying_) return true;
            return false;
        });

        // All destroyed hooks of the batch run before any of it is freed, so a hook can still
        // reach the others.
        for (Component* c : components)
            if (c->created_) Guard(*c, "OnDestroyed", [&] { c->OnDestroyed(); });
        for (SceneObject* o : objects) CallDestroyedHooks(*o);

        // These queues hold plain pointers, so doomed components must leave them before the memory
        // goes. The tick lists need no such pass, as disabling has already nulled the entries.
        std::erase_if(pendingStart_, [](Component* c) { return c->destroying_; });
        std::erase_if(constructed_, [](Component* c) { return c->destroying_; });

        for (Component* c : components) {
            auto& list = c->owner_->components_;
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->get() == c) {
                    list.erase(it);
                    break;
                }
            }
        }
        for (SceneObject* o : objects) FreeObject(*o);
        spareComponents_.Give(std::move(components));
        spareObjects_.Give(std::move(objects));
    }
}

// Clearing started_ is enough, because EnableComponent queues whatever is neither started nor
// queued. Components that are still enabled, or still waiting for their first frame, are left
// alone.
void World::RestartObject(SceneObject& o) {
    for (auto& c : o.components_)
        if (!c->enableCalled_ && !c->startQueued_) c->started_ = false;
    for (auto& child : o.children_) RestartObject(*child);
}

SceneObject* World::FindObject(std::string_view name) const {
    // Scenes are searched in order, each depth first.
    for (auto& scene : scenes_) {
        std::vector<const SceneObject*> s;
        // Pushed in reverse, so the first root is popped first; children are pushed the same way,
        // which gives list order, depth first.
        for (auto it = scene->roots_.rbegin(); it != scene->roots_.rend(); ++it) s.push_back(it->get());
        while (!s.empty()) {
            const SceneObject* o = s.back();
            s.pop_back();
            if (o->destroying_) continue;
            if (o->name_ == name && o->ActiveInHierarchy()) return const_cast<SceneObject*>(o);
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) s.push_back(it->get());
        }
    }
    return nullptr;
}

// --- scenes ---

bool World::LoadScene(std::string_view name, SceneLoadMode mode) {
    if (!Scenes::Has(name)) {
        Log::Error("unknown scene '" + std::string(name) + "'");
        return false;
    }
    // A Replace in mid-frame would free objects whose hooks are still on the stack, so the load
    // waits until Step has flushed.
    if (inFrame_)
        pendingScenes_.emplace_back(std::string(name), mode);
    else
        DoLoadScene(std::string(name), mode);
    return true;
}

std::shared_ptr<AsyncLoad> World::LoadSceneAsync(std::string_view name, SceneLoadMode mode) {
    if (!Scenes::Has(name)) {
        Log::Error("unknown scene '" + std::string(name) + "'");
        return nullptr;
    }
    auto op = std::make_shared<AsyncLoad>();
    op->scene_ = std::string(name);
    op->mode_ = mode;
    asyncLoads_.push_back(op);
    return op;
}

void World::DoLoadScene(const std::string& name, SceneLoadMode mode) {
    const SceneBuilder* builder = Scenes::Find(name);
    if (!builder) return;
    if (mode == SceneLoadMode::Replace) {
        for (size_t i = 1; i < scenes_.size(); ++i)
            for (auto& root : scenes_[i]->roots_) Destroy(root.get());
        // The old scenes' destroyed hooks finish before any object of the new scene exists.
        FlushDestroyed();
        // From here until the new scene takes over below, active_ points at a closed scene, so
        // nothing that asks for the active scene may run in between.
        scenes_.resize(1);
    }
    scenes_.push_back(std::make_unique<Scene>(name, false));
    Scene* scene = scenes_.back().get();
    if (mode == SceneLoadMode::Replace) active_ = scene;
    // A builder may itself load a scene, so the outer one is put back afterwards and receives the
    // rest of its own objects.
    Scene* outer = building_;
    building_ = scene;
    BeginConstruction();
    // Objects that the new objects' creation hooks make belong to it as well.
    try {
        (*builder)(*this);
    } catch (...) {
        EndConstruction();
        building_ = outer;
        throw;
    }
    EndConstruction();
    building_ = outer;
}

void World::AdvanceAsyncLoads() {
    if (asyncLoads_.empty()) return;
    // One load advances at a time, in the order asked for; one whose activation is held back also
    // holds up those behind it. The copied pointer keeps the load alive after it leaves the queue.
    auto op = asyncLoads_.front();
    // Three frames bring the progress to 0.3, 0.6 and 0.9, and the fourth activates. Taking the
    // minimum stores exactly 0.9f, so rounding cannot keep this test true.
    if (op->progress_ < 0.9f) {
        // Building a scene is quick here; loading still takes a few frames so
        // that progress bars and held activation behave as they would on a device.
        op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
        return;
    }
    if (!op->allowActivation_) return;
    asyncLoads_.erase(asyncLoads_.begin());
    DoLoadScene(op->scene_, op->mode_);
    op->progress_ = 1.0f;
    op->done_ = true;
}

// --- frame ---

void World::RunPendingStarts() {
    // Pooled objects wait here, disabled, for as long as they sit in their
    // pool; walking them twice a frame when none was enabled would only put
    // them back in the same order.
    if (pendingStart_.empty() || !pendingReady_) return;
    // Cleared before the hooks run, so a component that one of them enables raises it again for
    // the next run.
    pendingReady_ = false;
    std::vector<Component*> batch = spareComponents_.Take();
    // Components enabled by these hooks go into the emptied queue and start at the next run, not
    // in this one.
    batch.swap(pendingStart_);
    for (Component* c : batch) {
        if (c->destroying_) continue;
        if (!c->enableCalled_) {
            pendingStart_.push_back(c);  // starts when it is next enabled
            continue;
        }
        c->startQueued_ = false;
        // Set before the hook, so ticks include the component from now on even if the hook throws.
        c->started_ = true;
        Guard(*c, "OnFirstFrame", [&] { c->OnFirstFrame(); });
    }
    spareComponents_.Give(std::move(batch));
}

template <class F>
void World::ForEachRunning(const char* hook, F&& f) {
    Tick<0>(kAllList, hook, std::forward<F>(f));
}

// Components enabled during the walk are appended past n and wait for the
// next tick; disabled ones leave a null behind and are skipped.
template <uint8_t Bit, class F>
void World::Tick(int list, const char* hook, F&& f) {
    // Refers to the vector itself, not its storage, so indexing still works when a hook enables a
    // component and the list grows.
    auto& items = lists_[list].items;
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = items[i];
        if (!c || !c->started_) continue;
        // Caught for each component, so one failing hook does not cost the others their turn.
        try {
            f(*c);
        } catch (const std::exception& e) {
            ReportHookFailure(*c, hook, e.what());
        } catch (...) {
            ReportHookFailure(*c, hook, "unknown exception");
        }
        // The base hook marks itself skipped: that component has nothing to do here.
        if constexpr (Bit != 0)
            if (c->skippedHooks_ & Bit) RemoveFromList(*c, list);
    }
}

void World::CompactRunning() {
    for (int list = kAllList; list <= kLateList; ++list) {
        // A list is closed up once holes make up an eighth of it: with 100 items, 12 holes stay
        // (96 < 100) and 13 are closed (104).
        TickList& t = lists_[list];
        // Ticks step over holes, so a full board losing a few balls a frame
        // closes them only once they add up; and only from the first one, as
        // the items before it keep their places.
        if (t.holes == 0 || t.holes * 8 < t.items.size()) continue;
        size_t out = t.firstHole;
        for (size_t i = t.firstHole; i < t.items.size(); ++i) {
            Component* c = t.items[i];
            if (!c) continue;
            // Slots must follow the moved items, or a later removal would null another component's
            // entry. Items keep their enable order.
            c->slots_[list] = static_cast<int32_t>(out);
            t.items[out++] = c;
        }
        t.items.resize(out);
        t.holes = 0;
    }
}

void World::Step(double unscaledDelta) {
    // Written as a negated test so that NaN, which fails every comparison, becomes 0 just as a
    // negative delta does.
    if (!(unscaledDelta >= 0)) unscaledDelta = 0;
    // The cut comes before scaling: with the default maximum, a one-second stall counts as a third
    // of a second, and a scale of 2 then makes two thirds of game time.
    unscaledDelta = std::min<double>(unscaledDelta, time_.maximumDelta_);
    RefreshSystemOrder();
    inFrame_ = true;
    time_.unscaledDelta_ = static_cast<float>(unscaledDelta);
    time_.unscaledTime_ += unscaledDelta;
    time_.delta_ = static_cast<float>(unscaledDelta * time_.scale_);
    time_.time_ += time_.delta_;
    ++time_.frameCount_;

    AdvanceAsyncLoads();
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnInput();
    // Runs ahead of physics, so components from a scene activated just above, or enabled late in
    // the last frame, start before their first physics step.
    RunPendingStarts();

    time_.accumulator_ += time_.delta_;
    const double step = time_.fixedDelta_;
    // The remainder carries over to later frames: with a step of 0.02, a delta of 0.05 runs two
    // steps and leaves 0.01. The tolerance lets a sum just short of a step through, and step > 0
    // keeps a zero fixed delta from looping forever.
    while (step > 0 && time_.accumulator_ >= step - 1e-9) {
        // While this is set, Delta() and Now() return the fixed values, for the hooks as well as
        // the systems.
        time_.inFixedStep_ = true;
        time_.fixedTime_ += step;
        Tick<Component::kPhysicsHook>(kPhysicsList, "OnPhysicsStep", [](Component& c) { c.OnPhysicsStep(); });
        for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnFixedStep(time_.fixedDelta_);
        time_.inFixedStep_ = false;
        time_.accumulator_ -= step;
    }

    // A second run, so components enabled during the physics steps get their first-frame hook
    // before OnFrame.
    RunPendingStarts();
    Tick<Component::kFrameHook>(kFrameList, "OnFrame", [](Component& c) { c.OnFrame(); });
    // A system first used by a frame hook (the first tween of the game, say)
    // takes part from the next phase on, so it acts in the frame it was asked for.
    RefreshSystemOrder();
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnAfterFrameHooks();
    Tick<Component::kLateHook>(kLateList, "OnLateFrame", [](Component& c) { c.OnLateFrame(); });
    RefreshSystemOrder();
    // The last phase in which systems can still reach this frame's destroyed objects, as the flush
    // follows.
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnBeforeDestroy();
    FlushDestroyed();
    if (!pendingScenes_.empty()) {
        std::vector<std::pair<std::string, SceneLoadMode>> loads;
        // inFrame_ is still true, so a builder that calls LoadScene queues for the next frame; the
        // swap keeps that out of this loop.
        loads.swap(pendingScenes_);
        for (const auto& [name, mode] : loads) DoLoadScene(name, mode);
    }
    // Compaction moves indices, so it belongs here, where none of the ticks above is walking a
    // list.
    CompactRunning();
    // Drawing comes after the flush and the loads, so a scene loaded just now is open for this
    // draw, though its first-frame hooks wait for the next frame.
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->OnDraw();
    inFrame_ = false;
}

void World::StepFrames(int frames, double unscaledDelta) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(unscaledDelta);
}

void World::StepSeconds(double seconds, double unscaledDelta) {
    double done = 0;
    while (done + 1e-9 < seconds && !quitRequested_) {
        // The last step is shortened to land on the total: 0.05 seconds in steps of 0.02 run as
        // 0.02, 0.02 and 0.01. The tolerance above avoids an extra sliver of a frame from
        // rounding.
        double dt = std::min(unscaledDelta, seconds - done);
        Step(dt);
        done += dt;
    }
}

// --- application events ---

void World::SetFocus(bool focused) {
    // Goes through the list of all enabled components, but those still waiting for their first
    // frame are passed over and not told later.
    ForEachRunning("OnFocusChanged", [focused](Component& c) { c.OnFocusChanged(focused); });
}

void World::SetPaused(bool paused) {
    ForEachRunning("OnPauseChanged", [paused](Component& c) { c.OnPauseChanged(paused); });
}

void World::Quit() {
    if (!quitHooksRan_) {
        // Set first, so an OnQuit hook that calls Quit again does not run the hooks a second time.
        quitHooksRan_ = true;
        ForEachRunning("OnQuit", [](Component& c) { c.OnQuit(); });
    }
    // A frame in progress still finishes; StepFrames and StepSeconds look at this before starting
    // another.
    quitRequested_ = true;
}

}  // namespace engine
