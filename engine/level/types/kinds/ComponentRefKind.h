#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/level/Resolver.h"
#include "engine/level/ValueReader.h"
#include "engine/level/types/FieldKind.h"
#include "engine/level/types/StructType.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Ref.h"

namespace engine::types {

// Ref<T>: the component of type T (or derived from T; T may be an interface) on an object.
template <class T>
class ComponentRefKind final : public FieldKind {
public:
    explicit ComponentRefKind(const StructType& type) : type_(type) {}

    std::string Expected() const override { return "a reference to a " + type_.DisplayName(); }

    ValueWriter Read(const level::Json& value, const level::JsonPlace& place,
                     level::ReadContext& context) const override {
        const auto reference = level::ValueReader::ComponentReference(value, place, context, &Accepts, type_);
        if (!reference) {
            return {};
        }
        return [id = *reference](void* member, const level::Resolver& resolver) {
            *static_cast<Ref<T>*>(member) = id < 0 ? nullptr : dynamic_cast<T*>(resolver.ComponentOf(id));
        };
    }

    void Copy(const void* from, void* to, const CloneMap& map) const override {
        const auto& original = *static_cast<const Ref<T>*>(from);
        auto* component = dynamic_cast<Component*>(original.Get());
        *static_cast<Ref<T>*>(to) = component != nullptr ? dynamic_cast<T*>(map.Map(component)) : nullptr;
    }

private:
    static bool Accepts(const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }

    // Named when T is a registered component; interfaces are shown by their C++ name.
    const StructType& type_;
};

}  // namespace engine::types
