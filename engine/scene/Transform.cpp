/*
 * Composes world poses from the parent chain on demand, turns world-space setters into local
 * values and moves objects between child and root lists. A read composes stale parents first; a
 * setter writes the local pose and then invalidates, which spreads down through transforms whose
 * children composed from them. Reparenting and sibling moves shift the unique_ptr that owns the
 * object, so ownership travels together with the order.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Undoes a scale; an axis scaled to nothing maps every point to its origin.
Vec3 Unscale(Vec3 v, Vec3 s) {
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

}  // namespace

void Transform::Compose() const {
    if (const Transform* p = Parent()) {
        p->Refresh();
        // Makes the parent's next invalidation visit its children; without it this pose would
        // still count as valid after the parent moved.
        p->childComposed_ = true;
        world_.position =
            p->world_.position + p->world_.rotation * Vec3::Scale(p->world_.scale, localPosition_);
        world_.rotation = p->world_.rotation * localRotation_;
        world_.scale = Vec3::Scale(p->world_.scale, localScale_);
    } else {
        world_ = {localPosition_, localRotation_, localScale_};
    }
    worldValid_ = true;
}

void Transform::InvalidateTree() {
    worldValid_ = false;
    ++poseChanges_;
    if (!childComposed_) return;
    childComposed_ = false;
    // Siblings that did not compose are already stale, and Invalidate returns at once for them.
    for (auto& child : owner_.children_) child->transform_.Invalidate();
}

void Transform::SetPosition(Vec3 pos) {
    const Transform* p = Parent();
    SetLocalPosition(p ? p->InverseTransformPoint(pos) : pos);
}

void Transform::SetRotation(Quat q) {
    const Transform* p = Parent();
    SetLocalRotation(p ? p->Rotation().Inverse() * q : q);
}

void Transform::SetPositionAndRotation(Vec3 pos, Quat q) {
    if (const Transform* p = Parent()) {
        p->Refresh();
        // Balls hang under a root that sits at the origin: undoing its pose
        // would give back the same numbers, bar the sign of a zero.
        const Pose& w = p->world_;
        if (w.position == Vec3{} && w.rotation == Quat{} && w.scale == Vec3{1, 1, 1}) {
            localPosition_ = pos;
            localRotation_ = q;
            Invalidate();
            return;
        }
        Quat inverse = p->world_.rotation.Inverse();
        // Undoes translation, then rotation, then scale. With an unrotated parent at x 10 and
        // scale 2, world x 14 becomes local (14 - 10) / 2 = 2.
        localPosition_ = Unscale(inverse * (pos - p->world_.position), p->world_.scale);
        localRotation_ = inverse * q;
    } else {
        localPosition_ = pos;
        localRotation_ = q;
    }
    Invalidate();
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 s = LossyScale();
    return Unscale(Rotation().Inverse() * (world - Position()), s);
}

Transform* Transform::Parent() const {
    return owner_.parent_ ? &owner_.parent_->transform_ : nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    SceneObject* newParent = parent ? &parent->owner_ : nullptr;
    if (newParent == owner_.parent_) return;
    for (SceneObject* a = newParent; a; a = a->parent_)
        if (a == &owner_) return;  // would make a cycle

    // Read while the old parent still applies. Reading also leaves the pose valid, so the
    // Invalidate below does move the change count.
    Vec3 pos = Position();
    Quat rot = Rotation();
    Vec3 scale = LossyScale();
    bool wasActive = owner_.ActiveInHierarchy();

    auto& from = owner_.SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [&](auto& p) { return p.get() == &owner_; });
    // Keeps the object alive while neither list owns it.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);

    // Asked for before parent_ changes, so that an object moved to the top level stays in the
    // scene it was in.
    Scene* scene = owner_.GetScene();
    owner_.parent_ = newParent;
    Invalidate();
    if (newParent) {
        owner_.scene_ = nullptr;
        newParent->children_.push_back(std::move(self));
    } else {
        World& w = owner_.world_;
        owner_.scene_ = scene ? scene : &w.ActiveScene();
        owner_.scene_->roots_.push_back(std::move(self));
    }

    if (keepWorld) {
        SetPosition(pos);
        SetRotation(rot);
        Vec3 ps = newParent ? newParent->transform_.LossyScale() : Vec3::One();
        // Unlike Unscale, an axis the parent scales to nothing keeps the old world scale as its
        // local one: 3 under 0 stays 3, so the size is not lost.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }

    bool nowActive = owner_.ActiveInHierarchy();
    // Hooks run last, once the object sits in its new list with its final pose, and just when the
    // move switched it on or off.
    if (wasActive != nowActive) {
        if (nowActive)
            owner_.world_.ActivateTree(owner_);
        else
            owner_.world_.DeactivateTree(owner_);
    }
}

int Transform::ChildCount() const {
    return static_cast<int>(owner_.children_.size());
}

Transform* Transform::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return &owner_.children_[index]->transform_;
}

int Transform::SiblingIndex() const {
    auto& list = owner_.SiblingList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &owner_) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = owner_.SiblingList();
    int current = SiblingIndex();
    if (current < 0) return;
    // The index counts places after the object has been taken out: moving A to 2 in A B C D gives
    // B C A D. The highest allowed value then equals the shortened list's end, which insert
    // accepts.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto self = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(self));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(owner_.SiblingList().size()) - 1);
}

}  // namespace engine
