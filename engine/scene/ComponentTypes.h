#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class SceneObject;

// Maps the objects and components of an original tree to their copies while a tree is copied.
class CloneMap {
public:
    void Add(const SceneObject& original, SceneObject& copy) { objects_[&original] = &copy; }
    void Add(const Component& original, Component& copy) { components_[&original] = &copy; }
    // The copy of `original` when it lies inside the copied tree, otherwise `original` itself.
    SceneObject* Map(SceneObject* original) const;
    Component* Map(Component* original) const;

private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

// What the engine knows of a component type: its name, how to make one, and how to copy its
// settings when a tree is instantiated.
struct ComponentType {
    using Factory = std::function<std::unique_ptr<Component>()>;
    // Copies settings from `original` to `copy`, mapping references into the copied tree.
    using Copier = std::function<void(const Component& original, Component& copy, const CloneMap& map)>;

    std::string name;
    std::type_index type;
    Factory create;
    Copier copy;
};

// The component types a world can copy. A type registry fills one with the types it describes, and
// each world keeps its own: building a level adds the level's types to that world only.
class ComponentTypes {
public:
    template <class T>
    ComponentType& Register(std::string name, ComponentType::Copier copy = {}) {
        return Register(
            ComponentType{std::move(name), typeid(T), [] { return std::make_unique<T>(); }, std::move(copy)});
    }
    // Registering a type again replaces its description; a second type under a taken name throws
    // std::logic_error.
    ComponentType& Register(ComponentType type);
    // Takes every type of `other`, as Register does.
    void Add(const ComponentTypes& other);
    // Throws std::logic_error when the component's type is not registered.
    const ComponentType& Of(const Component& component) const;

private:
    std::vector<std::unique_ptr<ComponentType>> types_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
    std::unordered_map<std::string, ComponentType*> byName_;
};

}  // namespace engine
