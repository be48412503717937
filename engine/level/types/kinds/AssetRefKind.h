#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/level/Resolver.h"
#include "engine/level/ValueReader.h"
#include "engine/level/types/FieldKind.h"
#include "engine/level/types/StructType.h"

namespace engine::types {

// A* for a registered record A: a named asset of the level, owned by the world it was loaded into.
template <class A>
class AssetRefKind final : public FieldKind {
public:
    explicit AssetRefKind(const StructType& type) : type_(type) {}

    std::string Expected() const override { return R"(an asset reference {"asset": NAME})"; }

    ValueWriter Read(const level::Json& value, const level::JsonPlace& place,
                     level::ReadContext& context) const override {
        const auto reference = level::ValueReader::AssetReference(value, place, context, type_);
        if (!reference) {
            return {};
        }
        return [id = *reference](void* member, const level::Resolver& resolver) {
            *static_cast<A**>(member) = id < 0 ? nullptr : static_cast<A*>(resolver.Asset(id));
        };
    }

    // Assets are shared: a copy points at the same one.
    void Copy(const void* from, void* to, const CloneMap&) const override {
        *static_cast<A**>(to) = *static_cast<A* const*>(from);
    }

private:
    const StructType& type_;
};

}  // namespace engine::types
