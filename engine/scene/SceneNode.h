#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

namespace engine {

class SceneObject;

// Placement of one scene object in the tree: local position, rotation and scale relative to the
// parent, and the world placement derived from them. The world placement is kept once computed and
// marked stale, with the whole subtree below, whenever a local placement or a parent changes; a
// stale node's subtree is stale too, so marking stops where it finds one, and a read computes only
// the stale nodes above it.
class SceneNode {
public:
    explicit SceneNode(SceneObject& object) : object_(object) {}
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    SceneObject& Object() const { return object_; }
    SceneNode* Parent() const { return parent_; }
    const std::vector<SceneNode*>& Children() const { return children_; }
    std::size_t ChildCount() const { return children_.size(); }
    SceneNode& Child(std::size_t index) const { return *children_.at(index); }
    std::size_t SiblingIndex() const;
    bool IsChildOf(const SceneNode& ancestor) const;

    // Re-parents this node; by default the world placement stays where it was.
    void SetParent(SceneNode* parent, bool keepWorldPlacement = true);

    const Vec3& LocalPosition() const { return localPosition_; }
    const Quat& LocalRotation() const { return localRotation_; }
    const Vec3& LocalScale() const { return localScale_; }
    Vec3 LocalEuler() const;
    // Setting what a node holds already (bit for bit) keeps what was computed from it.
    void SetLocalPosition(const Vec3& position) {
        if (!SameBits(position, localPosition_)) {
            localPosition_ = position;
            MarkMoved();
        }
    }
    void SetLocalRotation(const Quat& rotation) { SetNormalizedLocalRotation(glm::normalize(rotation)); }
    void SetLocalEuler(const Vec3& eulerDegrees);
    void SetLocalScale(const Vec3& scale) {
        if (!SameBits(scale, localScale_)) {
            localScale_ = scale;
            MarkMoved();
        }
    }

    // Counts the times the world placement was worked out anew, which follows every change of this
    // node's placement, of an ancestor's or of its parent: while the count is as a reader saw it,
    // neither this node nor anything above it has moved since.
    std::uint64_t PlacementVersion() const {
        Placement();
        return placementVersion_;
    }

    Vec3 Position() const { return Placement().position; }
    Quat Rotation() const { return Placement().rotation; }
    Vec3 Euler() const;
    // Product of the scales up the tree, ignoring any skew that rotated parents would add.
    Vec3 LossyScale() const { return Placement().scale; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEuler(const Vec3& eulerDegrees);
    void SetPositionAndRotation(const Vec3& position, const Quat& rotation);

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;

    Vec3 TransformPoint(const Vec3& localPoint) const;
    Vec3 InverseTransformPoint(const Vec3& worldPoint) const;
    Vec3 TransformDirection(const Vec3& localDirection) const;

    // Turns forward towards a world point.
    void LookAt(const Vec3& worldPoint, const Vec3& up = Vec3(0, 1, 0));
    void Translate(const Vec3& worldOffset) { SetPosition(Position() + worldOffset); }

    // Watched nodes are reported to the world when their world placement changes (see
    // World::TakeMovedNodes); counted, so that several watchers on one object can come and go.
    // Watching starts from a placement computed now, so that a move of any ancestor reaches it.
    void Watch() {
        Placement();
        ++watchers_;
    }
    void Unwatch() { --watchers_; }

private:
    friend class World;

    template <class T>
    static bool SameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }

    struct WorldPlacement {
        Vec3 position{0, 0, 0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1, 1, 1};
    };

    const WorldPlacement& Placement() const {
        if (stale_) {
            Refresh();
        }
        return placement_;
    }
    void SetNormalizedLocalRotation(const Quat& rotation) {
        if (!SameBits(rotation, localRotation_)) {
            localRotation_ = rotation;
            MarkMoved();
        }
    }
    void Refresh() const;
    void MarkMoved();
    void DetachFromParent();

    SceneObject& object_;
    SceneNode* parent_ = nullptr;
    std::vector<SceneNode*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable WorldPlacement placement_;
    mutable std::uint64_t placementVersion_ = 0;
    mutable bool stale_ = true;
    // In the world's list of moved watched nodes.
    bool movedQueued_ = false;
    int watchers_ = 0;
};

}  // namespace engine
