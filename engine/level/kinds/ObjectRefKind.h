#pragma once

#include <string>

#include "engine/level/FieldKind.h"

namespace engine::level {

// Ref<SceneObject>: an object by path, or a template by name.
class ObjectRefKind final : public FieldKind {
public:
    std::string Expected() const override;
    ValueWriter Read(const Json& value, const std::string& pointer, ReadContext& context) const override;
    void Copy(const void* from, void* to, const CloneMap& map) const override;
};

}  // namespace engine::level
