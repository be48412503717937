#pragma once

#include <string>

#include "engine/level/types/FieldKind.h"

namespace engine::types {

// Ref<SceneObject>: an object by path, or a template by name.
class ObjectRefKind final : public FieldKind {
public:
    std::string Expected() const override;
    ValueWriter Read(const level::Json& value, const level::JsonPlace& place,
                     level::ReadContext& context) const override;
    void Copy(const void* from, void* to, const CloneMap& map) const override;
};

}  // namespace engine::types
