#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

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

// Every component type that can be instantiated or named in level data registers here once.
class ComponentTypes {
public:
    template <class T>
    static ComponentType& Register(std::string name, ComponentType::Copier copy = {}) {
        return Register(
            ComponentType{std::move(name), typeid(T), [] { return std::make_unique<T>(); }, std::move(copy)});
    }
    static ComponentType& Register(ComponentType type);
    static const ComponentType* Find(std::type_index type);
    static const ComponentType* Find(const std::string& name);
    static const ComponentType& Of(const Component& component);
    static std::vector<const ComponentType*> All();
};

}  // namespace engine
