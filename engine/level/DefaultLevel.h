#pragma once

#include <string_view>

namespace engine::level {

// levels/station.json as it was when the program was built (a generated source).
std::string_view DefaultLevelContent();

}  // namespace engine::level
