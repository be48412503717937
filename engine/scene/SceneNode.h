#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

namespace engine {

class SceneObject;

// Placement of one scene object in the tree: local position, rotation and scale relative to the
// parent, and the world placement derived from them.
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
    void SetLocalPosition(const Vec3& position) { localPosition_ = position; }
    void SetLocalRotation(const Quat& rotation) { localRotation_ = glm::normalize(rotation); }
    void SetLocalEuler(const Vec3& eulerDegrees);
    void SetLocalScale(const Vec3& scale) { localScale_ = scale; }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Euler() const;
    // Product of the scales up the tree, ignoring any skew that rotated parents would add.
    Vec3 LossyScale() const;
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

private:
    friend class World;
    void DetachFromParent();

    SceneObject& object_;
    SceneNode* parent_ = nullptr;
    std::vector<SceneNode*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
