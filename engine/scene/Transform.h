#pragma once

#include <cstdint>

#include "engine/math/Vec.h"

namespace engine {

class SceneObject;

// Pose of a scene object relative to its parent. The world pose is composed
// from the parent chain when first asked for and kept until this transform or
// one above it changes: a board full of balls reads each pose several times a
// frame (physics, trails, drawing). The kept pose is always what composing the
// chain afresh would give.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& Owner() const { return owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Invalidate();
    }
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) {
        localRotation_ = q;
        Invalidate();
    }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Invalidate();
    }
    Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Quat::Euler(deg)); }

    Vec3 Position() const {
        Refresh();
        return world_.position;
    }
    void SetPosition(Vec3 p);
    Quat Rotation() const {
        Refresh();
        return world_.rotation;
    }
    void SetRotation(Quat q);
    // Both at once, exactly as SetPosition then SetRotation would set them:
    // physics writes every moving body back each step, and this reads the
    // parent's pose once and tells the children once.
    void SetPositionAndRotation(Vec3 p, Quat q);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
    // World scale, ignoring the skew that rotated non-uniform parents would add.
    // Physics checks it for every body every step: a stale pose is not
    // composed for it, the scales up the chain are enough.
    Vec3 LossyScale() const {
        if (worldValid_) return world_.scale;
        const Transform* p = Parent();
        return p ? Vec3::Scale(p->LossyScale(), localScale_) : localScale_;
    }

    Vec3 TransformPoint(Vec3 local) const {
        Refresh();
        return world_.position + world_.rotation * Vec3::Scale(world_.scale, local);
    }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    void Translate(Vec3 delta) { SetPosition(Position() + delta); }

    // Moves on whenever the world pose may have changed (this transform or one
    // above it); equal values mean the pose read back then still holds.
    uint32_t PoseChanges() const { return poseChanges_; }

    Transform* Parent() const;
    // keepWorld keeps the world pose (the local pose is recomputed); otherwise
    // the local pose is kept and the world pose follows the new parent.
    void SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const;
    Transform* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

private:
    struct Pose {
        Vec3 position{};
        Quat rotation{};
        Vec3 scale{1, 1, 1};
    };

    void Refresh() const {
        if (!worldValid_) Compose();
    }
    void Compose() const;
    // A kept world pose implies kept poses all the way up (composing one
    // composes its parent first), so a transform found already stale has
    // stale children too and the walk stops there.
    void Invalidate() {
        if (worldValid_) InvalidateTree();
    }
    void InvalidateTree();

    // Ordered for the physics step: the change count, the flags and the local
    // pose it reads for every body and collider come first.
    SceneObject& owner_;
    // A stale pose is only made stale through InvalidateTree, so counting
    // there catches every change after a pose was last composed.
    uint32_t poseChanges_ = 0;
    mutable bool worldValid_ = false;
    // Some child composed its pose from this one since the last change here:
    // without it, a body moved every step would visit children nobody reads.
    mutable bool childComposed_ = false;
    Quat localRotation_{};
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    mutable Pose world_;
};

}  // namespace engine
