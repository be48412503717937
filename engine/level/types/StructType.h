#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/level/types/CallableMethod.h"
#include "engine/level/types/StructField.h"

namespace engine {
class CloneMap;
class Component;
}  // namespace engine

namespace engine::types {

// A component, record or asset type known to the level data: its name and registered fields.
// Made on first mention (a field may name a record type before it is registered) and filled in
// by its registration.
class StructType {
public:
    // A registered base (`Inherits<B>()`) and how to reach it from a pointer to this type.
    struct Base {
        const StructType* type;
        void* (*upcast)(void* derived);
    };

    explicit StructType(std::type_index type);
    ~StructType();

    std::type_index Type() const { return type_; }
    const std::string& Name() const { return name_; }
    // The registered name, or the C++ name of a type nobody registered (an interface).
    std::string DisplayName() const;
    bool IsRegistered() const { return registered_; }
    // Records that can stand as named assets are default constructible.
    bool CanBeAsset() const { return static_cast<bool>(createAsset_); }

    const std::vector<std::shared_ptr<const StructField>>& Fields() const { return fields_; }
    const StructField* FindField(std::string_view name) const;
    std::vector<std::string> FieldNames() const;
    // Methods that callback lists in level data may call (a component type's own and its bases').
    const CallableMethod* FindMethod(std::string_view name) const;
    std::vector<std::string> MethodNames() const;

    std::unique_ptr<Component> CreateComponent() const;
    // The address of the registered type inside one of its components, for the field accessors.
    void* Self(Component& component) const { return componentSelf_(component); }
    std::shared_ptr<void> CreateAsset() const { return createAsset_(); }
    // Tells a named asset its name in the level file, for types that keep it (StructRegistration::NamedBy).
    void NameAsset(void* asset, const std::string& name) const {
        if (nameAsset_) {
            nameAsset_(asset, name);
        }
    }
    // A default-made instance of a component type, kept to test what a reference field accepts.
    const Component& Prototype() const;
    // The upcasts from this type to `target`, empty with false when it is neither this type nor a base.
    bool PathTo(const StructType& target, std::vector<void* (*)(void*)>& upcasts) const;

    // Copies every registered field; `from` and `to` point at this type.
    void CopyFields(const void* from, void* to, const CloneMap& map) const;

private:
    friend class TypeTable;

    std::type_index type_;
    std::string name_;
    bool registered_ = false;
    std::vector<std::shared_ptr<const StructField>> fields_;
    std::vector<std::shared_ptr<const CallableMethod>> methods_;
    std::vector<Base> bases_;
    std::function<std::unique_ptr<Component>()> createComponent_;
    void* (*componentSelf_)(Component&) = nullptr;
    std::function<std::shared_ptr<void>()> createAsset_;
    std::function<void(void*, const std::string&)> nameAsset_;
    mutable std::unique_ptr<Component> prototype_;
};

}  // namespace engine::types
