#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/level/types/CallableMethod.h"
#include "engine/level/types/FieldRange.h"
#include "engine/level/types/KindOf.h"
#include "engine/level/types/MemberField.h"
#include "engine/level/types/TypeTable.h"

namespace engine::types {

// Returned by TypeRegistry::Component / Record: adds fields one line each.
template <class T>
class StructRegistration {
public:
    StructRegistration(TypeTable& table, StructType& type) : table_(table), type_(type) {}

    // The field kind is deduced from the member type; `C` may be a base of T. Counts, sizes and
    // durations register as FieldRange::NonNegative.
    template <class C, class M>
    StructRegistration& Field(std::string name, M C::*member, FieldRange range = FieldRange::Any) {
        static_assert(std::is_base_of_v<C, T>,
                      "the member must belong to the registered type or a base of it");
        table_.AddField(
            type_, std::make_shared<MemberField<T, C, M>>(std::move(name), KindOf<M>(table_, range), member));
        return *this;
    }

    // A method that callback lists in level data may call: `void C::method(Args...)`, each argument
    // a bool, int, float, std::string, registered enumeration or Ref<SceneObject> (or a const
    // reference to one).
    template <class C, class... Args>
    StructRegistration& Method(std::string name, void (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<C, T>,
                      "the method must belong to the registered type or a base of it");
        static_assert((callable_detail::IS_ARGUMENT<std::remove_cvref_t<Args>> && ...),
                      "each argument is a bool, int, float, std::string, enumeration or Ref<SceneObject>");
        std::vector<std::shared_ptr<const FieldKind>> argumentKinds = {
            KindOf<std::remove_cvref_t<Args>>(table_)...};
        table_.AddMethod(
            type_, std::make_shared<MemberMethod<C, void (C::*)(Args...), std::remove_cvref_t<Args>...>>(
                       std::move(name), std::move(argumentKinds), method));
        return *this;
    }

    // Each named asset of this type gets its key in the level file written into `member`.
    template <class C>
    StructRegistration& NamedBy(std::string C::*member) {
        static_assert(std::is_base_of_v<C, T>,
                      "the member must belong to the registered type or a base of it");
        table_.SetAssetNamer(type_, [member](void* asset, const std::string& name) {
            static_cast<C&>(*static_cast<T*>(asset)).*member = name;
        });
        return *this;
    }

    // Takes over the fields registered so far for the base B (a record or component type), and lets
    // asset fields typed B* accept assets of this type.
    template <class B>
    StructRegistration& Inherits() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Inherits names a base class");
        table_.Inherit(type_, *table_.Struct<B>(), &Upcast<B>);
        return *this;
    }

private:
    template <class B>
    static void* Upcast(void* derived) {
        return static_cast<B*>(static_cast<T*>(derived));
    }

    TypeTable& table_;
    StructType& type_;
};

}  // namespace engine::types
