/*
 * Carries out the scene tree operations that involve the world: activity, scene membership, child
 * lookup and attaching components. Flags change here first, then the world is told to act on the
 * affected tree or component. Scene and effective activity are not cached per child but found by
 * climbing the parents.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : transform_(*this), world_(world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

Scene* SceneObject::GetScene() const {
    const SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_ || destroying_) return;
    bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    activeSelf_ = active;
    // Under an inactive parent only the flag is stored, as the object's effective state has not
    // changed.
    if (!parentActive) return;
    if (active)
        world_.ActivateTree(*this);
    else
        world_.DeactivateTree(*this);
}

void SceneObject::SetSurvivesSceneLoads() {
    // Scene lists hold roots only, so a child must be detached before it can be found in one.
    if (parent_) transform_.SetParent(nullptr, true);
    Scene& persistent = world_.PersistentScene();
    if (scene_ == &persistent) return;
    auto& from = scene_->roots_;
    for (auto it = from.begin(); it != from.end(); ++it) {
        if (it->get() == this) {
            // Ownership is taken out before the erase, which would otherwise destroy this object.
            // The erase also invalidates the iterator, hence the return below.
            auto self = std::move(*it);
            from.erase(it);
            scene_ = &persistent;
            persistent.roots_.push_back(std::move(self));
            return;
        }
    }
}

bool SceneObject::SurvivesSceneLoads() const {
    Scene* s = GetScene();
    return s && s->Persistent();
}

// Searches direct children only and returns the first match, passing over those being destroyed.
SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name && !c->destroying_) return c.get();
    return nullptr;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component) {
    component->owner_ = this;
    // Taken before the move, which leaves the pointer null.
    Component& c = *component;
    components_.push_back(std::move(component));
    world_.ComponentAttached(c);
}

// The list that owns this object: the parent's children, or the scene's roots for a root.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

World& Component::GetWorld() const {
    return owner_->GetWorld();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroying_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_ || destroying_) return;
    enabled_ = enabled;
    // Before creation, or on an inactive object, just the flag is kept and the world is not
    // called.
    if (!created_ || !owner_->ActiveInHierarchy()) return;
    if (enabled)
        owner_->GetWorld().EnableComponent(*this);
    else
        owner_->GetWorld().DisableComponent(*this);
}

}  // namespace engine
