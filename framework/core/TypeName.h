#pragma once

#include <string>
#include <typeinfo>

namespace framework {

// The name of a type without its namespaces or template arguments ("game::LevelController" gives
// "LevelController"), the name a singleton gives the object it makes for itself.
std::string ShortTypeName(const std::type_info& type);

}  // namespace framework
