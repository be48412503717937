/*
 * Picks the FieldKind for a member's C++ type at compile time. KindOf tests the type against an
 * ordered chain of cases and builds the first that fits, calling itself for the elements of a
 * vector. Enumerations, records, components and assets take their descriptions from the TypeTable
 * passed in.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/level/types/FieldKind.h"
#include "engine/level/types/FieldRange.h"
#include "engine/level/types/LevelCallbackList.h"
#include "engine/level/types/TypeTable.h"
#include "engine/level/types/kinds/AssetRefKind.h"
#include "engine/level/types/kinds/ComponentRefKind.h"
#include "engine/level/types/kinds/EnumKind.h"
#include "engine/level/types/kinds/LevelCallbackKind.h"
#include "engine/level/types/kinds/ListKind.h"
#include "engine/level/types/kinds/ObjectRefKind.h"
#include "engine/level/types/kinds/RecordKind.h"
#include "engine/level/types/kinds/ScalarKind.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine::types {

namespace kind_of_detail {

template <class M>
struct IsVector : std::false_type {};
template <class X>
struct IsVector<std::vector<X>> : std::true_type {};

template <class M>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class M>
constexpr bool IS_SCALAR = std::is_same_v<M, bool> || std::is_integral_v<M> || std::is_floating_point_v<M> ||
                           std::is_same_v<M, std::string> || std::is_same_v<M, Vec2> ||
                           std::is_same_v<M, Vec3> || std::is_same_v<M, Quat> || std::is_same_v<M, Color>;

// Depends on M so that the static_assert using it fires only when KindOf is instantiated for a
// type no case takes.
template <class M>
constexpr bool UNSUPPORTED = false;

// Members whose numbers a range can hold.
template <class M>
constexpr bool HAS_NUMBERS = (std::is_arithmetic_v<M> && !std::is_same_v<M, bool>) ||
                             std::is_same_v<M, Vec2> || std::is_same_v<M, Vec3>;

}  // namespace kind_of_detail

// The field kind of member type M; `range` limits the numbers of numeric members and lists of them.
template <class M>
std::shared_ptr<const FieldKind> KindOf(TypeTable& table, FieldRange range = FieldRange::Any) {
    using namespace kind_of_detail;
    // `range` is known only at run time, so a wrong one throws instead of failing to compile. A
    // vector is let through because the call for its element type repeats the test: a NonNegative
    // vector of texts throws there.
    if constexpr (!HAS_NUMBERS<M> && !IsVector<M>::value) {
        if (range != FieldRange::Any) {
            throw std::logic_error("only numbers, vectors and lists of them take a range");
        }
    }
    // Comes first so that a type's own LevelKind wins over the general cases below, above all the
    // one for plain classes.
    if constexpr (requires { M::LevelKind(table); }) {
        // A value type with a written form of its own, checked as a whole.
        return M::LevelKind(table);
    } else if constexpr (IS_SCALAR<M>) {
        return std::make_shared<ScalarKind<M>>(range);
    } else if constexpr (std::is_enum_v<M>) {
        return std::make_shared<EnumKind<M>>(*table.Enum<M>());
    } else if constexpr (IsVector<M>::value) {
        // The range travels down to the elements, so in a NonNegative vector of floats each float
        // is checked.
        return std::make_shared<ListKind<typename M::value_type>>(
            KindOf<typename M::value_type>(table, range));
    } else if constexpr (IsRef<M>::value) {
        using Target = typename IsRef<M>::Target;
        // SceneObject has its own reference form, by path or template, and must be taken out
        // before the component case.
        if constexpr (std::is_same_v<Target, SceneObject>) {
            return std::make_shared<ObjectRefKind>();
        } else {
            static_assert(std::is_polymorphic_v<Target>,
                          "Ref<T> fields name a component type or an interface");
            return std::make_shared<ComponentRefKind<Target>>(*table.Struct<Target>());
        }
    } else if constexpr (std::is_pointer_v<M> && std::is_class_v<std::remove_pointer_t<M>>) {
        using Asset = std::remove_pointer_t<M>;
        // const is stripped so that `const T*` and `T*` members share one registered type.
        return std::make_shared<AssetRefKind<Asset>>(*table.RequiredStruct<std::remove_const_t<Asset>>());
    } else if constexpr (std::is_same_v<M, LevelCallbackList>) {
        // LevelCallbackList is itself a class, so this test has to stand before the record case,
        // which would otherwise claim it.
        return std::make_shared<LevelCallbackKind>(table);
    } else if constexpr (std::is_class_v<M>) {
        return std::make_shared<RecordKind>(*table.RequiredStruct<M>());
    } else {
        static_assert(UNSUPPORTED<M>, "this member type cannot be a level data field");
    }
}

}  // namespace engine::types
