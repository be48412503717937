#pragma once

#include <memory>
#include <utility>

#include "engine/level/types/StructField.h"

namespace engine::types {

// A field registered on a base type, reached from a derived owner through an upcast.
class InheritedField final : public StructField {
public:
    using Upcast = void* (*)(void* derived);

    InheritedField(std::shared_ptr<const StructField> base, Upcast upcast)
        : StructField(base->Name(), base->SharedKind()), base_(std::move(base)), upcast_(upcast) {}

    void* Member(void* owner) const override { return base_->Member(upcast_(owner)); }
    const void* Member(const void* owner) const override {
        // The upcast only adjusts the address; constness is restored on the way out.
        return base_->Member(upcast_(const_cast<void*>(owner)));
    }

private:
    std::shared_ptr<const StructField> base_;
    Upcast upcast_;
};

}  // namespace engine::types
