#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/level/types/FieldKind.h"

namespace engine::types {

// One registered field of a component, record or asset type: its name, its kind and where the
// member lies inside an owner.
class StructField {
public:
    StructField(std::string name, std::shared_ptr<const FieldKind> kind)
        : name_(std::move(name)), kind_(std::move(kind)) {}
    virtual ~StructField() = default;

    const std::string& Name() const { return name_; }
    const FieldKind& Kind() const { return *kind_; }
    const std::shared_ptr<const FieldKind>& SharedKind() const { return kind_; }

    // The member inside `owner`, which points at the registered type itself (not at a base).
    virtual void* Member(void* owner) const = 0;
    virtual const void* Member(const void* owner) const = 0;

    void Copy(const void* fromOwner, void* toOwner, const CloneMap& map) const {
        kind_->Copy(Member(fromOwner), Member(toOwner), map);
    }

private:
    std::string name_;
    std::shared_ptr<const FieldKind> kind_;
};

}  // namespace engine::types
