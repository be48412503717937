#pragma once

// The types that level data can name: components, records (plain structs used as field values or
// as named assets) and enumerations, each with the fields a level file may set.
//
// Every folder registers its own types in one explicit function, called from
// app::RegisterAllComponents (app/start/RegisterAllComponents.h):
//
//     void RegisterAreaComponents(engine::types::TypeRegistry& registry) {
//         registry.Enum<StackItemType>("StackItemType", {{"Wheel", StackItemType::Wheel},
//                                                        {"Canister", StackItemType::Canister}});
//         registry.Record<UpgradeData>("UpgradeData").Field("price", &UpgradeData::price);
//         registry.Record<UpgradeValueStorage>("UpgradeValueStorage")       // usable as a named asset
//             .Field("upgrades", &UpgradeValueStorage::upgrades);           // std::vector<UpgradeData>
//         registry.Component<AreaBase>("AreaBase")                          // fields shared by areas
//             .Field("interval", &AreaBase::interval);
//         registry.Component<PurchaseArea>("PurchaseArea")
//             .Inherits<AreaBase>()                                         // "interval" too
//             .Field("areaPrice", &PurchaseArea::areaPrice)                 // int
//             .Field("targets", &PurchaseArea::targets)                     // std::vector<Ref<SceneObject>>
//             .Field("popup", &PurchaseArea::popup)                         // Ref<PurchasePopup>
//             .Field("upgrades", &PurchaseArea::upgrades);                  // UpgradeValueStorage*
//     }
//
// The kind of a field follows from its member type: bool, integers, floats, std::string, Vec2,
// Vec3, Quat (Euler degrees), Color, registered enumerations, registered records, std::vector of
// any of these, Ref<SceneObject> (an object or a template), Ref<T> (a component of type T, or of a
// type derived from T, on an object) and T* for a registered record T (a named asset). A member of
// a base class registers on the derived type directly (`.Field("x", &Base::x)`), or the base
// registers once and derived types take its fields with `.Inherits<Base>()`; register the base
// first. An abstract base registers as a Record.
//
// A LevelCallbackList field holds calls that level data wires to a moment of the component; the
// types it may call register those methods (`.Method("GenerateCarAtIndex",
// &CarSequenceController::GenerateCarAtIndex)`, with no arguments or some bools, ints, floats,
// texts, enumerations or object references). Bases pass their methods on with `.Inherits<Base>()` as they
// pass fields.
//
// Registering a component also describes it in the registry's engine::ComponentTypes, with a
// copier that copies exactly the registered fields when World::Instantiate copies a tree;
// references into the copied tree are mapped to the copy, references outside it stay. A world
// takes these descriptions when a level read with the registry is built into it (or from
// AddComponentTypesTo), so that registries and worlds side by side do not disturb each other.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/level/types/StructRegistration.h"
#include "engine/level/types/TypeTable.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {
class World;
}

namespace engine::types {

class TypeRegistry {
public:
    template <class T>
    StructRegistration<T> Component(std::string name) {
        static_assert(std::is_base_of_v<engine::Component, T>,
                      "a component type derives from engine::Component");
        StructType& type = *table_->Struct<T>();
        table_->DeclareComponent(
            type, name, [] { return std::make_unique<T>(); },
            [](engine::Component& component) -> void* { return &static_cast<T&>(component); });
        // The copier keeps the whole table: the fields of T may lead to any of its types.
        componentTypes_->Register<T>(
            std::move(name), [table = table_, &type](const engine::Component& from, engine::Component& to,
                                                     const CloneMap& map) {
                type.CopyFields(&static_cast<const T&>(from), &static_cast<T&>(to), map);
            });
        return StructRegistration<T>(*table_, type);
    }

    template <class R>
    StructRegistration<R> Record(std::string name) {
        StructType& type = *table_->Struct<R>();
        std::function<std::shared_ptr<void>()> createAsset;
        if constexpr (std::is_default_constructible_v<R> && !std::is_abstract_v<R>) {
            createAsset = [] { return std::make_shared<R>(); };
        }
        table_->DeclareRecord(type, std::move(name), std::move(createAsset));
        return StructRegistration<R>(*table_, type);
    }

    template <class E>
    void Enum(std::string name, std::initializer_list<std::pair<std::string_view, E>> values) {
        static_assert(std::is_enum_v<E>);
        std::vector<std::pair<std::string, std::int64_t>> named;
        for (const auto& [valueName, value] : values) {
            named.emplace_back(std::string(valueName), static_cast<std::int64_t>(value));
        }
        table_->DeclareEnum(*table_->Enum<E>(), std::move(name), std::move(named));
    }

    const StructType* FindComponent(std::string_view name) const { return table_->FindComponent(name); }
    const StructType* FindRecord(std::string_view name) const { return table_->FindRecord(name); }
    std::vector<std::string> ComponentNames() const { return table_->ComponentNames(); }
    std::vector<std::string> RecordNames() const { return table_->RecordNames(); }

    // Throws std::logic_error naming every record or enumeration that a field uses but nobody
    // registered; RegisterAllComponents calls it last.
    void Verify() const;

    // The component types registered so far, for the worlds that copy trees of them.
    std::shared_ptr<const engine::ComponentTypes> ComponentTable() const { return componentTypes_; }
    void AddComponentTypesTo(World& world) const;

private:
    std::shared_ptr<TypeTable> table_ = std::make_shared<TypeTable>();
    std::shared_ptr<engine::ComponentTypes> componentTypes_ = std::make_shared<engine::ComponentTypes>();
};

}  // namespace engine::types
