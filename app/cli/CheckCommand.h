#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace app {

// `station check [LEVEL]`: reads and checks a level file, or the embedded default level.
// Prints "ok: N objects, M templates, K assets" on `out` and returns 0, or prints one located
// line per problem on `err` and returns 2.
int RunCheck(const std::optional<std::filesystem::path>& level, std::ostream& out, std::ostream& err);

}  // namespace app
