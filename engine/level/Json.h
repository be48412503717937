#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine::level {

// Level files keep the order of their keys, so that problems are reported, and fields applied,
// in the order the file has them.
using Json = nlohmann::ordered_json;

}  // namespace engine::level
