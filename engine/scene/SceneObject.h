#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/ComponentLineups.h"
#include "engine/scene/FirstInLineup.h"
#include "engine/scene/LifeToken.h"
#include "engine/scene/SceneNode.h"

namespace engine {

class World;

// An entity of the scene: a name, an active flag, a layer, a tag, ordered components and one node.
// Created and owned by the World.
class SceneObject : public Lifetime {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    // Qualified: the accessor hides the type inside this class and the classes derived from it.
    engine::World& World() const { return world_; }
    SceneNode& Node() { return node_; }
    const SceneNode& Node() const { return node_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    // Its place among the objects the world made, counting from the first.
    std::uint32_t CreationOrder() const { return creationOrder_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool IsActive() const { return activeSelf_; }
    // Active itself, every ancestor active, and part of the scene (not a template).
    bool IsActiveInScene() const { return activeInScene_; }
    void SetActive(bool active);
    // Part of the scene rather than of a stored template.
    bool IsInScene() const { return inScene_; }
    // Being destroyed or destroyed; a destruction that is only scheduled does not count.
    bool IsDestroyed() const { return destroyRequested_; }
    // Destroy was called on it or an ancestor and is due (at once, or its delay has ended): the
    // routines of its components are stopped, and one started now runs to its first wait only.
    bool IsDestructionDue() const;

    // Adds a component; on an active object its creation and enable hooks run at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    void Attach(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // First component of type T on this object, or none. Objects of one line-up of component types
    // find it at one place, learnt once; only the first object asked and objects being destroyed
    // walk their components.
    template <class T>
    T* Get() const {
        const typename FirstInLineup<T>::Place place = FirstInLineup<T>::Of(lineup_);
        if (place.index >= 0) {
            Component* first = components_[static_cast<std::size_t>(place.index)].get();
            return reinterpret_cast<T*>(reinterpret_cast<char*>(first) + place.offset);
        }
        return place.index == FirstInLineup<T>::NONE ? nullptr : FindFirst<T>();
    }

    template <class T>
    void GetAll(std::vector<T*>& out) const {
        for (const auto& component : components_) {
            if (auto* match = ComponentCast<T>::Of(*component); match != nullptr && !component->destroyed_) {
                out.push_back(match);
            }
        }
    }

    // First T on this object or its descendants, depth first; inactive objects are skipped unless asked.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInScene_) {
            return nullptr;
        }
        if (T* own = Get<T>()) {
            return own;
        }
        for (const SceneNode* child : node_.Children()) {
            if (T* found = child->Object().GetInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // First T on this object or its ancestors.
    template <class T>
    T* GetInParents() const {
        for (const SceneNode* node = &node_; node != nullptr; node = node->Parent()) {
            if (T* found = node->Object().Get<T>()) {
                return found;
            }
        }
        return nullptr;
    }

private:
    friend class World;
    SceneObject(engine::World& world, std::string name, bool inScene);

    // Takes a component of type number `typeId` as the last one.
    void Keep(std::unique_ptr<Component> component, std::uint32_t typeId);
    // From now on its look-ups walk the components, which skip the destroyed ones.
    void Unsettle() { lineup_ = ComponentLineups::UNSETTLED; }

    template <class T>
    T* FindFirst() const {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (Component& component = *components_[i]; !component.destroyed_) {
                if (auto* match = ComponentCast<T>::Of(component)) {
                    Learn<T>({static_cast<std::int32_t>(i),
                              static_cast<std::int32_t>(reinterpret_cast<char*>(match) -
                                                        reinterpret_cast<char*>(&component))});
                    return match;
                }
            }
        }
        Learn<T>({FirstInLineup<T>::NONE, 0});
        return nullptr;
    }

    template <class T>
    void Learn(typename FirstInLineup<T>::Place place) const {
        if (lineup_ != ComponentLineups::UNSETTLED) {
            FirstInLineup<T>::Learn(lineup_, place);
        }
    }

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInScene_) {
            return;
        }
        GetAll(found);
        for (const SceneNode* child : node_.Children()) {
            child->Object().CollectInChildren(found, includeInactive);
        }
    }

    engine::World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInScene_ = false;
    bool inScene_;
    bool destroyRequested_ = false;
    bool destructionDue_ = false;
    std::uint32_t creationOrder_ = 0;
    std::size_t worldIndex_ = 0;  // where the world keeps it
    SceneNode node_;
    std::vector<std::unique_ptr<Component>> components_;
    // The sequence of its components' types, while none of them is destroyed.
    std::uint32_t lineup_ = ComponentLineups::EMPTY;
};

}  // namespace engine
