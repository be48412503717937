/*
 * Answers lookups on one type entry and builds the path of casts from a type to one of its bases.
 * TypeTable fills the entry's private lists during registration, and the const methods here read
 * them in registration order. Inherited fields and methods are already merged into those lists, so
 * PathTo alone follows the base links.
 */
#include "engine/level/types/StructType.h"

#include "engine/level/types/CppTypeName.h"
#include "engine/scene/Component.h"

namespace engine::types {

StructType::StructType(std::type_index type) : type_(type) {}

StructType::~StructType() = default;

std::unique_ptr<Component> StructType::CreateComponent() const {
    return createComponent_();
}

std::string StructType::DisplayName() const {
    return registered_ ? name_ : CppTypeName(type_);
}

const StructField* StructType::FindField(std::string_view name) const {
    for (const auto& field : fields_) {
        if (field->Name() == name) {
            return field.get();
        }
    }
    return nullptr;
}

std::vector<std::string> StructType::FieldNames() const {
    std::vector<std::string> names;
    for (const auto& field : fields_) {
        names.push_back(field->Name());
    }
    return names;
}

const CallableMethod* StructType::FindMethod(std::string_view name) const {
    for (const auto& method : methods_) {
        if (method->Name() == name) {
            return method.get();
        }
    }
    return nullptr;
}

std::vector<std::string> StructType::MethodNames() const {
    std::vector<std::string> names;
    for (const auto& method : methods_) {
        names.push_back(method->Name());
    }
    return names;
}

// Made on the first call and kept, so later calls return the same instance. Needs an entry
// declared as a component, since DeclareRecord leaves createComponent_ empty.
const Component& StructType::Prototype() const {
    if (prototype_ == nullptr) {
        prototype_ = createComponent_();
    }
    return *prototype_;
}

// Depth-first search that leaves the casts in the order to apply them. If C inherits B and B
// inherits A, C.PathTo(A) pushes C-to-B, then B-to-A, then matches. A failed branch pops its cast,
// so false leaves `upcasts` as it came in.
bool StructType::PathTo(const StructType& target, std::vector<void* (*)(void*)>& upcasts) const {
    if (&target == this) {
        return true;
    }
    for (const Base& base : bases_) {
        upcasts.push_back(base.upcast);
        if (base.type->PathTo(target, upcasts)) {
            return true;
        }
        upcasts.pop_back();
    }
    return false;
}

void StructType::CopyFields(const void* from, void* to, const CloneMap& map) const {
    for (const auto& field : fields_) {
        field->Copy(from, to, map);
    }
}

}  // namespace engine::types
