#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/level/types/StructField.h"

namespace engine::types {

// A field that is a data member `M C::*` of the owner type T (C is T or one of its bases).
template <class T, class C, class M>
class MemberField final : public StructField {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the registered type or a base of it");

public:
    MemberField(std::string name, std::shared_ptr<const FieldKind> kind, M C::*member)
        : StructField(std::move(name), std::move(kind)), member_(member) {}

    void* Member(void* owner) const override { return &(static_cast<C&>(*static_cast<T*>(owner)).*member_); }
    const void* Member(const void* owner) const override {
        return &(static_cast<const C&>(*static_cast<const T*>(owner)).*member_);
    }

private:
    M C::*member_;
};

}  // namespace engine::types
