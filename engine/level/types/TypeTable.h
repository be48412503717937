#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/level/types/EnumType.h"
#include "engine/level/types/StructType.h"

namespace engine::types {

// The types of one registry, by C++ type and by name. A type gets its entry on first mention,
// so that a field may name a record or enumeration registered later. The table owns every entry;
// field kinds point at entries, and the copiers given to ComponentTypes keep the table alive.
// (Types may refer to themselves, so shared ownership between entries would leak.)
class TypeTable {
public:
    template <class T>
    StructType* Struct() {
        return Struct(typeid(T));
    }
    StructType* Struct(std::type_index type);
    // The entry of a type that must be registered before level data is read (records and assets).
    template <class T>
    StructType* RequiredStruct() {
        StructType* type = Struct<T>();
        required_.push_back(type);
        return type;
    }
    template <class E>
    EnumType* Enum() {
        return Enum(typeid(E));
    }
    EnumType* Enum(std::type_index type);

    // Registration; each throws std::logic_error on a programming mistake (a name used twice, a
    // base that is not registered yet).
    void DeclareComponent(StructType& type, std::string name,
                          std::function<std::unique_ptr<Component>()> create, void* (*self)(Component&));
    void DeclareRecord(StructType& type, std::string name,
                       std::function<std::shared_ptr<void>()> createAsset);
    void DeclareEnum(EnumType& type, std::string name,
                     std::vector<std::pair<std::string, std::int64_t>> values);
    void AddField(StructType& type, std::shared_ptr<const StructField> field);
    void AddMethod(StructType& type, std::shared_ptr<const CallableMethod> method);
    void SetAssetNamer(StructType& type, std::function<void(void*, const std::string&)> nameAsset);
    void Inherit(StructType& type, const StructType& base, void* (*upcast)(void*));

    const StructType* FindComponent(std::string_view name) const;
    const StructType* FindRecord(std::string_view name) const;
    std::vector<std::string> ComponentNames() const;
    std::vector<std::string> RecordNames() const;
    // Names of types that fields use but nobody registered.
    std::vector<std::string> Unregistered() const;

private:
    void Name(const std::string& name, std::type_index type);

    std::unordered_map<std::type_index, std::unique_ptr<StructType>> structs_;
    std::unordered_map<std::type_index, std::unique_ptr<EnumType>> enums_;
    std::map<std::string, const StructType*, std::less<>> components_;
    std::map<std::string, const StructType*, std::less<>> records_;
    std::map<std::string, std::type_index, std::less<>> names_;
    std::vector<const StructType*> required_;
};

}  // namespace engine::types
