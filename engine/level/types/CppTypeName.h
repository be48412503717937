#pragma once

#include <string>
#include <typeindex>

namespace engine::types {

// The readable C++ name of a type, for messages about types nobody registered.
std::string CppTypeName(std::type_index type);

}  // namespace engine::types
