/*
 * Creates type entries on first mention, fills them in when they are declared, and finds them
 * again by name. An entry starts unregistered; a Declare call claims its name, sets its flag and
 * stores its factories or values, and fields, methods and bases are added after that. Inherit
 * merges a base's lists into the derived entry, so the base has to be complete by then.
 * Unregistered is meant for the end, when forward mentions should have been declared.
 */
#include "engine/level/types/TypeTable.h"

#include <set>
#include <stdexcept>

#include "engine/level/types/CppTypeName.h"
#include "engine/level/types/InheritedField.h"
#include "engine/scene/Component.h"

namespace engine::types {

StructType* TypeTable::Struct(std::type_index type) {
    // operator[] inserts a null pointer for a new type, which the check below fills. Entries live
    // on the heap, so the pointers handed out stay valid when the map rehashes.
    auto& slot = structs_[type];
    if (slot == nullptr) {
        slot = std::make_unique<StructType>(type);
    }
    return slot.get();
}

EnumType* TypeTable::Enum(std::type_index type) {
    auto& slot = enums_[type];
    if (slot == nullptr) {
        slot = std::make_unique<EnumType>(type);
    }
    return slot.get();
}

// Components, records and enumerations share this one set of names, so a record cannot take the
// name of a component.
void TypeTable::Name(const std::string& name, std::type_index type) {
    if (const auto it = names_.find(name); it != names_.end()) {
        throw std::logic_error("level data type name registered twice: " + name);
    }
    names_.emplace(name, type);
}

void TypeTable::DeclareComponent(StructType& type, std::string name,
                                 std::function<std::unique_ptr<Component>()> create,
                                 void* (*self)(Component&)) {
    if (type.registered_) {
        throw std::logic_error("component type registered twice: " + name);
    }
    // Claimed before the entry changes, so a duplicate name throws while the type is still
    // unregistered. It also has to precede the move of `name`.
    Name(name, type.type_);
    type.name_ = std::move(name);
    type.registered_ = true;
    type.createComponent_ = std::move(create);
    type.componentSelf_ = self;
    // The key comes from the entry because `name` has been moved from.
    components_.emplace(type.name_, &type);
}

void TypeTable::SetAssetNamer(StructType& type, std::function<void(void*, const std::string&)> nameAsset) {
    type.nameAsset_ = std::move(nameAsset);
}

void TypeTable::DeclareRecord(StructType& type, std::string name,
                              std::function<std::shared_ptr<void>()> createAsset) {
    if (type.registered_) {
        throw std::logic_error("record type registered twice: " + name);
    }
    Name(name, type.type_);
    type.name_ = std::move(name);
    type.registered_ = true;
    // Empty for a record that is abstract or not default constructible, which makes CanBeAsset
    // false.
    type.createAsset_ = std::move(createAsset);
    records_.emplace(type.name_, &type);
}

void TypeTable::DeclareEnum(EnumType& type, std::string name,
                            std::vector<std::pair<std::string, std::int64_t>> values) {
    if (type.registered_) {
        throw std::logic_error("enumeration registered twice: " + name);
    }
    Name(name, type.type_);
    type.name_ = std::move(name);
    type.registered_ = true;
    type.values_ = std::move(values);
}

void TypeTable::AddField(StructType& type, std::shared_ptr<const StructField> field) {
    // Inherited fields pass through here too, so a type cannot reuse a field name it took from a
    // base, nor inherit the same name from two bases.
    if (type.FindField(field->Name()) != nullptr) {
        throw std::logic_error("field registered twice: " + type.name_ + "." + field->Name());
    }
    type.fields_.push_back(std::move(field));
}

void TypeTable::AddMethod(StructType& type, std::shared_ptr<const CallableMethod> method) {
    if (type.FindMethod(method->Name()) != nullptr) {
        throw std::logic_error("method registered twice: " + type.name_ + "." + method->Name());
    }
    type.methods_.push_back(std::move(method));
}

void TypeTable::Inherit(StructType& type, const StructType& base, void* (*upcast)(void*)) {
    // Looking up a base creates its entry, so only the flag tells a registered base from one that
    // was merely mentioned.
    if (!base.registered_) {
        throw std::logic_error(type.name_ +
                               " inherits from a type that is not registered yet; register the base first");
    }
    // Takes the list as it stands now; a field added to the base later does not reach `type`. The
    // base's accessors expect a pointer to the base, hence the upcast stored with each field.
    for (const auto& field : base.fields_) {
        AddField(type, std::make_shared<InheritedField>(field, upcast));
    }
    // Methods find their own class in the component they are called on.
    for (const auto& method : base.methods_) {
        AddMethod(type, method);
    }
    type.bases_.push_back({&base, upcast});
}

const StructType* TypeTable::FindComponent(std::string_view name) const {
    const auto it = components_.find(name);
    return it == components_.end() ? nullptr : it->second;
}

const StructType* TypeTable::FindRecord(std::string_view name) const {
    const auto it = records_.find(name);
    return it == records_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeTable::ComponentNames() const {
    std::vector<std::string> names;
    for (const auto& entry : components_) {
        names.push_back(entry.first);
    }
    return names;
}

std::vector<std::string> TypeTable::RecordNames() const {
    std::vector<std::string> names;
    for (const auto& entry : records_) {
        names.push_back(entry.first);
    }
    return names;
}

std::vector<std::string> TypeTable::Unregistered() const {
    // required_ gets an element per mention, so the set lists a record used by three fields once,
    // and sorts the names.
    std::set<std::string> missing;
    for (const auto& type : required_) {
        if (!type->IsRegistered()) {
            missing.insert(type->DisplayName());
        }
    }
    // Enumerations have no required list: mentioning one is enough to demand its registration.
    // Other structs may stay unregistered, as interfaces do.
    for (const auto& [index, type] : enums_) {
        if (!type->IsRegistered()) {
            missing.insert(CppTypeName(index));
        }
    }
    return {missing.begin(), missing.end()};
}

}  // namespace engine::types
