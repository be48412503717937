/*
 * Turns local placements into world placements on demand and keeps the links of the tree. A
 * changed local value or parent calls MarkMoved, which marks the subtree stale; the next read goes
 * through Placement, and Refresh works out the stale nodes from the topmost one down. World
 * setters convert through the parent and end in the local setters, so world values are always
 * derived. SetParent tells the world once the node is linked anew.
 */
#include "engine/scene/SceneNode.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// A zero divisor gives 0 on that axis instead of an infinity or NaN.
Vec3 SafeDivide(const Vec3& v, const Vec3& by) {
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return Vec3(div(v.x, by.x), div(v.y, by.y), div(v.z, by.z));
}

}  // namespace

std::size_t SceneNode::SiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

bool SceneNode::IsChildOf(const SceneNode& ancestor) const {
    for (const SceneNode* node = this; node != nullptr; node = node->parent_) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

void SceneNode::SetParent(SceneNode* parent, bool keepWorldPlacement) {
    // Ignored without notice: parenting a node under itself or a descendant would close the tree
    // into a loop.
    if (parent == parent_ || parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        return;
    }
    // Read while the old parent is still linked; afterwards these would follow the new one.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(this);
    }
    // DetachFromParent marks nothing for a former root, so its subtree needs this mark.
    MarkMoved();
    if (keepWorldPlacement) {
        SetPositionAndRotation(position, rotation);
        SetLocalScale(parent != nullptr ? SafeDivide(scale, parent->LossyScale()) : scale);
    }
    object_.World().OnParentChanged(object_);
}

void SceneNode::DetachFromParent() {
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        parent_ = nullptr;
        MarkMoved();
    }
}

Vec3 SceneNode::LocalEuler() const {
    return rotation::ToEuler(localRotation_);
}
void SceneNode::SetLocalEuler(const Vec3& eulerDegrees) {
    SetNormalizedLocalRotation(rotation::FromEuler(eulerDegrees));
}

void SceneNode::Refresh() const {
    if (parent_ == nullptr) {
        placement_ = {localPosition_, localRotation_, localScale_};
    } else {
        // The same arithmetic as composing the parent's placement with this one's on every read.
        const WorldPlacement& parent = parent_->Placement();
        // Scaled, turned, then moved: local (1, 0, 0) under an unrotated parent at (10, 0, 0) with
        // scale 2 lands at (12, 0, 0).
        placement_.position = parent.position + parent.rotation * (parent.scale * localPosition_);
        placement_.rotation = glm::normalize(parent.rotation * localRotation_);
        placement_.scale = parent.scale * localScale_;
    }
    ++placementVersion_;
    stale_ = false;
}

void SceneNode::MarkMoved() {
    // Tested before the stale check, so a watched node that is already stale is still queued;
    // movedQueued_ keeps it from being listed twice.
    if (watchers_ > 0 && !movedQueued_) {
        movedQueued_ = true;
        object_.World().movedNodes_.push_back(this);
    }
    if (stale_) {
        return;
    }
    stale_ = true;
    for (SceneNode* child : children_) {
        child->MarkMoved();
    }
}

Vec3 SceneNode::Euler() const {
    return rotation::ToEuler(Rotation());
}

void SceneNode::SetPosition(const Vec3& position) {
    SetLocalPosition(parent_ == nullptr ? position : parent_->InverseTransformPoint(position));
}

void SceneNode::SetRotation(const Quat& rotation) {
    // Refresh multiplies by the parent's rotation on the left, so its inverse goes on the left
    // here.
    SetLocalRotation(parent_ == nullptr ? rotation : glm::inverse(parent_->Rotation()) * rotation);
}

void SceneNode::SetEuler(const Vec3& eulerDegrees) {
    SetRotation(rotation::FromEuler(eulerDegrees));
}

void SceneNode::SetPositionAndRotation(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 SceneNode::Forward() const {
    return Rotation() * Vec3(0, 0, 1);
}
Vec3 SceneNode::Right() const {
    return Rotation() * Vec3(1, 0, 0);
}
Vec3 SceneNode::Up() const {
    return Rotation() * Vec3(0, 1, 0);
}

Vec3 SceneNode::TransformPoint(const Vec3& localPoint) const {
    return Position() + Rotation() * (LossyScale() * localPoint);
}

// Undoes the steps of TransformPoint in reverse order; an axis of zero scale gives 0.
Vec3 SceneNode::InverseTransformPoint(const Vec3& worldPoint) const {
    return SafeDivide(glm::inverse(Rotation()) * (worldPoint - Position()), LossyScale());
}

Vec3 SceneNode::TransformDirection(const Vec3& localDirection) const {
    return Rotation() * localDirection;
}

void SceneNode::LookAt(const Vec3& worldPoint, const Vec3& up) {
    const Vec3 direction = worldPoint - Position();
    // A point at the node's own position gives no direction, so the rotation stays.
    if (SquaredLength(direction) > 0.0f) {
        SetRotation(rotation::LookRotation(direction, up));
    }
}

}  // namespace engine
